/*
 * Decides whether rows break their budgets, renders a table as aligned text or as JSON, and reads
 * that JSON back. NaN stands for "no value" throughout: it prints as "-", becomes JSON null, and a
 * missing or non-number JSON field reads back as NaN. This round trip is how the scene rows
 * measured in a child process join the parent's table.
 */
#include "tools/benchmark/benchmark_table.h"

#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
QString figure(double value)
{
    if (std::isnan(value))
        return u"-"_s;
    // Fewer decimals as the value grows: 123.4 prints "123", 12.34 prints "12.3", 1.234 prints
    // "1.23".
    return QString::number(value, 'f', value >= 100 ? 0 : (value >= 10 ? 1 : 2));
}

QJsonValue jsonNumber(double value)
{
    return std::isnan(value) ? QJsonValue() : QJsonValue(value);
}

double numberOf(const QJsonValue& value)
{
    return value.isDouble() ? value.toDouble() : std::nan("");
}
} // namespace

bool BenchmarkRow::overBudget() const
{
    if (!hasBudget())
        return false;
    // A floor is broken when the median falls below it, a ceiling when it rises above; a median
    // equal to the budget passes, and a NaN median compares false and is never over.
    return atLeast ? median < budget : median > budget;
}

void BenchmarkTable::addAll(const BenchmarkTable& other)
{
    m_rows.insert(m_rows.end(), other.m_rows.begin(), other.m_rows.end());
}

int BenchmarkTable::overBudgetCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const BenchmarkRow& row) { return row.overBudget(); }));
}

QString BenchmarkTable::text() const
{
    // Negative field widths left-align and positive ones right-align, so this header lines up with
    // each row built the same way below.
    QString out = u"%1 %2 %3 %4 %5  %6\n"_s.arg(u"what"_s, -46)
                      .arg(u"median"_s, 8)
                      .arg(u"worst"_s, 8)
                      .arg(u"budget"_s, 9)
                      .arg(u"unit"_s, -6)
                      .arg(u"ok"_s);
    QString section;
    for (const BenchmarkRow& row : m_rows) {
        // A heading is printed whenever the section differs from the previous row's, so one
        // section's rows must be adjacent or its heading repeats.
        if (row.section != section) {
            section = row.section;
            out += u"-- %1\n"_s.arg(section);
        }
        const QString budget = row.hasBudget() ? (row.atLeast ? u">= "_s : u"<= "_s) + figure(row.budget) : u"-"_s;
        const QString verdict = !row.hasBudget() ? QString() : (row.overBudget() ? u"OVER"_s : u"ok"_s);
        out += u"%1 %2 %3 %4 %5  %6\n"_s.arg(row.name, -46)
                   .arg(figure(row.median), 8)
                   .arg(figure(row.worst), 8)
                   .arg(budget, 9)
                   .arg(row.unit, -6)
                   .arg(verdict);
    }
    return out;
}

QJsonArray BenchmarkTable::json() const
{
    QJsonArray rows;
    for (const BenchmarkRow& row : m_rows)
        rows.append(QJsonObject { { u"section"_s, row.section }, { u"name"_s, row.name },
            { u"median"_s, jsonNumber(row.median) }, { u"worst"_s, jsonNumber(row.worst) }, { u"unit"_s, row.unit },
            { u"budget"_s, jsonNumber(row.budget) }, { u"atLeast"_s, row.atLeast }, { u"over"_s, row.overBudget() } });
    return rows;
}

BenchmarkTable BenchmarkTable::fromJson(const QJsonArray& rows)
{
    BenchmarkTable table;
    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        // Fields go in BenchmarkRow's declaration order; the "over" flag written by json() is not
        // read, since overBudget recomputes it.
        table.add({ row[u"section"_s].toString(), row[u"name"_s].toString(), numberOf(row[u"median"_s]),
            numberOf(row[u"worst"_s]), row[u"unit"_s].toString(), numberOf(row[u"budget"_s]),
            row[u"atLeast"_s].toBool() });
    }
    return table;
}
