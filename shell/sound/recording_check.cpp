/*
 * Checks each recording once and remembers the verdict by path, so a file is read and parsed only
 * at its first request, and a bad one is logged only then.
 */
#include "shell/sound/recording_check.h"

#include "shell/sound/wav_header.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

using namespace Qt::StringLiterals;

namespace {
// Why the file cannot be played; empty when it can.
QString problemOf(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return u"is missing"_s;
    if (!file.open(QIODevice::ReadOnly))
        return u"cannot be opened (%1)"_s.arg(file.errorString());
    const WavHeader header = WavHeader::read(file.readAll());
    return header.valid ? QString() : u"is damaged: %1"_s.arg(header.problem);
}
} // namespace

bool RecordingCheck::playable(const QString& path)
{
    // A path seen before is answered from the cache without touching the disk, even if the file
    // has changed since.
    const auto known = m_known.constFind(path);
    if (known != m_known.constEnd())
        return *known;
    const QString problem = problemOf(path);
    m_known.insert(path, problem.isEmpty());
    if (!problem.isEmpty())
        qWarning().noquote() << u"Wortlinde: the recording %1 %2; silence plays instead."_s.arg(
            QFileInfo(path).absoluteFilePath(), problem);
    return problem.isEmpty();
}
