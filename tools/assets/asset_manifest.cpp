/*
 * Turns the three lists of an AssetList into tab-separated UTF-8 tables. Each function walks one
 * list and keeps only the first entry for each file name. It flattens every text field with cell()
 * so no value can add a column or a line, then joins the rows under a heading that starts with '#'
 * using table(). The result always ends with a line feed, even when there are no rows.
 */
#include "asset_manifest.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace AssetManifest {
namespace {
QString cell(QString text)
{
    // Tabs become spaces and line feeds become a backslash followed by n, e.g. "a<tab>b<newline>c"
    // is written as "a b\nc".
    return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), u"\\n"_s);
}

QByteArray table(const QString& heading, const QStringList& lines)
{
    return (heading + QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}
} // namespace

QByteArray recordings(const AssetList& assets)
{
    QStringList lines;
    QSet<QString> seen;
    for (const Recording& r : assets.recordings)
        if (!seen.contains(r.file)) {
            seen.insert(r.file);
            lines.append(cell(r.file) + QLatin1Char('\t') + cell(r.voice) + QLatin1Char('\t') + cell(r.words));
        }
    return table(u"# file\tvoice\twords"_s, lines);
}

QByteArray effects(const AssetList& assets)
{
    QStringList lines;
    QSet<QString> seen;
    for (const SoundEffect& e : assets.effects)
        if (!seen.contains(e.file)) {
            seen.insert(e.file);
            lines.append(cell(e.file) + QLatin1Char('\t') + cell(e.recipe));
        }
    return table(u"# file\trecipe"_s, lines);
}

QByteArray pictures(const AssetList& assets)
{
    QStringList lines;
    QSet<QString> seen;
    for (const PictureAsset& p : assets.pictures)
        if (!seen.contains(p.file)) {
            seen.insert(p.file);
            lines.append(cell(p.file) + QLatin1Char('\t') + (p.isAnimated() ? u"animated"_s : u"still"_s));
        }
    return table(u"# file\tkind"_s, lines);
}
} // namespace AssetManifest
