#pragma once

#include <QHash>
#include <QString>

// Decides once per file whether a recording can be played: missing or
// damaged files are not handed to the player, and the log names each of
// them once, not at every play.
class RecordingCheck {
public:
    bool playable(const QString& path);

private:
    QHash<QString, bool> m_known;
};
