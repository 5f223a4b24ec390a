#pragma once

#include <QJsonArray>
#include <QString>
#include <cmath>
#include <vector>

// One measured figure of the benchmark with its budget.
struct BenchmarkRow {
    QString section;
    QString name;
    double median = 0;
    double worst = std::nan(""); // of the timed runs; none for a single figure
    QString unit;
    double budget = std::nan(""); // none: shown for comparison only
    bool atLeast = false; // the budget is a floor rather than a ceiling

    bool hasBudget() const { return !std::isnan(budget); }
    bool overBudget() const;
};

// The rows of one run, printed as a table or as JSON.
class BenchmarkTable {
public:
    void add(BenchmarkRow row) { m_rows.push_back(std::move(row)); }
    void addAll(const BenchmarkTable& other);
    const std::vector<BenchmarkRow>& rows() const { return m_rows; }
    int overBudgetCount() const;

    QString text() const;
    QJsonArray json() const;
    static BenchmarkTable fromJson(const QJsonArray& rows);

private:
    std::vector<BenchmarkRow> m_rows;
};
