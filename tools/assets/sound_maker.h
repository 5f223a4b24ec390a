#pragma once

#include "pcm_sound.h"
#include "sound_plan.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QProcess;

// Makes the files of the Sound folder from their plans, several at a time.
// Each made file has a stamp holding its plan's fingerprint; a file whose
// stamp matches is left alone, so a rebuild makes only what changed.
class SoundMaker : public QObject {
    Q_OBJECT
public:
    struct Programs {
        QString espeak = QStringLiteral("espeak-ng");
        QString sox = QStringLiteral("sox");
    };

    SoundMaker(const QString& soundFolder, const QString& stampFolder, Programs programs, int jobsAtOnce);
    ~SoundMaker() override;

    void add(const QString& file, const SoundPlan& plan);
    // Starts making; finished() follows (at once when nothing is to do).
    // Files this maker made earlier and that are no longer added are removed.
    void start();
    bool isFinished() const { return m_running == 0 && m_queue.isEmpty() && m_started; }

    QStringList made() const { return m_made; }
    int unchanged() const { return m_unchanged; }
    QStringList errors() const { return m_errors; }

    // What the plan's post-processing does to the raw sound of its layers.
    static PcmSound::Samples finish(const SoundPlan& plan, PcmSound::Samples samples);

Q_SIGNALS:
    void finished();

private:
    struct Job;
    void startNext();
    void watch(Job* job, QProcess* process, std::function<void()> ended);
    void runPipeline(Job* job, const SoundLayer& layer, int index);
    void layerDone(Job* job);
    void mixDone(Job* job, const QByteArray& raw);
    void fail(Job* job, const QString& why);
    void complete(Job* job, const PcmSound::Samples& samples);
    void release(Job* job);
    QString stampPath(const QString& file) const;
    QString program(const QString& role) const;

    QString m_soundFolder;
    QString m_stampFolder;
    Programs m_programs;
    int m_jobsAtOnce;
    QList<QPair<QString, SoundPlan>> m_queue;
    QStringList m_listed;
    int m_running = 0;
    bool m_started = false;
    QStringList m_made;
    int m_unchanged = 0;
    QStringList m_errors;
};
