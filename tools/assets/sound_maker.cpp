/*
 * Builds the sound files from their plans by running external programs as QProcess pipelines, with
 * a limit on how many jobs run at once. add() queues only the files whose sound or stamp is
 * missing or stale. start() removes the files of stamps no longer listed and starts the first
 * jobs. Each job runs one pipeline a layer; when all layers have ended, layerDone() mixes them, an
 * optional master sox pass follows, and complete() post-processes and writes the WAV with its
 * stamp. release() frees the job and pulls the next one, and finished() is emitted once the queue
 * is empty and nothing runs.
 */
#include "sound_maker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// A melody's command line runs to pages; its start tells enough.
QString shortened(const QString& commandLine)
{
    return commandLine.size() <= 160 ? commandLine : commandLine.left(160) + u" ..."_s;
}
} // namespace

// One file in the making. layers holds each layer's samples by index, pending counts the layers
// still running, and processes lists every process, so fail() can kill them and release() can free
// them.
struct SoundMaker::Job {
    QString file;
    SoundPlan plan;
    QList<PcmSound::Samples> layers;
    int pending = 0;
    bool failed = false;
    QList<QProcess*> processes;
};

SoundMaker::SoundMaker(const QString& soundFolder, const QString& stampFolder, Programs programs, int jobsAtOnce)
    : m_soundFolder(soundFolder)
    , m_stampFolder(stampFolder)
    , m_programs(std::move(programs))
    , m_jobsAtOnce(std::max(1, jobsAtOnce))
{
}

SoundMaker::~SoundMaker() = default;

void SoundMaker::add(const QString& file, const SoundPlan& plan)
{
    // Every added file counts as listed, whether remade or not, so start() keeps its output.
    m_listed.append(file);
    QFile stamp(stampPath(file));
    // Skipped only when the sound exists and the stamp's trimmed content equals the fingerprint.
    // The stamp is written with a trailing newline, which the trim removes.
    if (QFileInfo::exists(QDir(m_soundFolder).filePath(file)) && stamp.open(QIODevice::ReadOnly)
        && stamp.readAll().trimmed() == plan.fingerprint()) {
        ++m_unchanged;
        return;
    }
    m_queue.append({ file, plan });
}

void SoundMaker::start()
{
    QDir().mkpath(m_soundFolder);
    QDir().mkpath(m_stampFolder);
    // A stamp tells which files this maker made; those no longer listed go.
    const QStringList stamps = QDir(m_stampFolder).entryList({ u"*.stamp"_s }, QDir::Files);
    for (const QString& stamp : stamps) {
        // Stamp names are the file name plus ".stamp", so chopped(6) gives the file back:
        // "a.wav.stamp" becomes "a.wav".
        const QString file = stamp.chopped(6);
        if (m_listed.contains(file))
            continue;
        QFile::remove(QDir(m_soundFolder).filePath(file));
        QFile::remove(QDir(m_stampFolder).filePath(stamp));
    }
    m_started = true;
    if (m_queue.isEmpty()) {
        // Queued, so a receiver connected just after start() still gets the signal.
        QMetaObject::invokeMethod(this, &SoundMaker::finished, Qt::QueuedConnection);
        return;
    }
    for (int i = 0; i < m_jobsAtOnce; ++i)
        startNext();
}

void SoundMaker::startNext()
{
    if (m_queue.isEmpty()) {
        if (m_running == 0)
            Q_EMIT finished();
        return;
    }
    auto [file, plan] = m_queue.takeFirst();
    auto* job = new Job { file, plan, {}, 0, false, {} };
    ++m_running;
    // The old stamp goes before making, so a run that fails or is cut off leaves the file stale,
    // and it is made again next time.
    QFile::remove(stampPath(file));
    if (plan.layers.isEmpty()) {
        // A plan without layers is plain silence and completes at once, without any process.
        complete(job, PcmSound::silence(plan.silenceSeconds));
        return;
    }
    job->layers.resize(plan.layers.size());
    job->pending = int(plan.layers.size());
    for (int i = 0; i < plan.layers.size(); ++i)
        runPipeline(job, plan.layers[i], i);
}

QString SoundMaker::program(const QString& role) const
{
    // Roles other than the two known ones run under their own name.
    return role == u"espeak-ng"_s ? m_programs.espeak : role == u"sox"_s ? m_programs.sox : role;
}

void SoundMaker::watch(Job* job, QProcess* process, std::function<void()> ended)
{
    job->processes.append(process);
    // A process that cannot start never finishes: count it as ended.
    connect(process, &QProcess::errorOccurred, this, [this, job, process, ended](QProcess::ProcessError error) {
        // A crash also ends in finished(), which reports it.
        if (error != QProcess::FailedToStart)
            return;
        fail(job, u"%1 could not be started"_s.arg(process->program()));
        ended();
    });
    connect(process, &QProcess::finished, this, [this, job, process, ended](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            fail(job,
                u"%1 %2 failed: %3"_s.arg(process->program(), shortened(process->arguments().join(u' ')),
                    QString::fromLocal8Bit(process->readAllStandardError()).trimmed()));
        ended();
    });
}

void SoundMaker::runPipeline(Job* job, const SoundLayer& layer, int index)
{
    QList<QProcess*> chain;
    for (const SoundCommand& command : layer.pipeline) {
        auto* process = new QProcess(this);
        process->setProgram(program(command.program));
        process->setArguments(command.arguments);
        // Each program's stdout feeds the next program's stdin.
        if (!chain.isEmpty())
            chain.last()->setStandardOutputProcess(process);
        chain.append(process);
    }
    QProcess* last = chain.last();
    // Shared by the lambdas: a layer counts as done only when every process of its pipeline has
    // ended, with success or failure.
    auto running = std::make_shared<int>(int(chain.size()));
    for (QProcess* process : chain) {
        watch(job, process, [this, job, process, last, running, index] {
            // Only the last process's output is the layer's sound, read whole once that process
            // ends.
            if (process == last)
                job->layers[index] = PcmSound::fromRaw(last->readAllStandardOutput());
            // Short-circuit: pending drops only when a pipeline's last process ends, so each layer
            // lowers it once. With two layers of three processes each, there are six calls, two
            // drops, then layerDone().
            if (--*running == 0 && --job->pending == 0)
                layerDone(job);
        });
    }
    // The end of the pipe starts first: if a program before it cannot start,
    // the ones already running are there to be stopped.
    for (auto process = chain.crbegin(); process != chain.crend(); ++process)
        (*process)->start();
    // The layer's input goes to the first program's stdin. Closing the channel lets a program
    // reading stdin reach the end of its input.
    chain.first()->write(layer.input);
    chain.first()->closeWriteChannel();
}

void SoundMaker::layerDone(Job* job)
{
    // Reached once a job, after every layer process has ended. A failed job writes nothing.
    if (job->failed) {
        release(job);
        return;
    }
    const PcmSound::Samples mixed = PcmSound::mix(job->layers);
    if (job->plan.master.isEmpty()) {
        complete(job, mixed);
        return;
    }
    auto* process = new QProcess(this);
    process->setProgram(m_programs.sox);
    // Raw samples in on stdin and out on stdout, with the master effects applied in between.
    process->setArguments(QStringList { u"-q"_s } + PcmSound::soxRawFormat() + QStringList { u"-"_s }
        + PcmSound::soxRawFormat() + QStringList { u"-"_s } + job->plan.master);
    watch(job, process, [this, job, process] {
        if (job->failed)
            release(job);
        else
            complete(job, PcmSound::fromRaw(process->readAllStandardOutput()));
    });
    process->start();
    process->write(PcmSound::toRaw(mixed));
    process->closeWriteChannel();
}

void SoundMaker::fail(Job* job, const QString& why)
{
    // Only the first reason for a job is reported. Later failures, such as those of killed
    // pipeline members, add nothing.
    if (job->failed)
        return;
    job->failed = true;
    m_errors.append(job->file + u": "_s + why);
    // The rest of the pipeline would wait for input that never comes.
    for (QProcess* process : std::as_const(job->processes))
        if (process->state() != QProcess::NotRunning)
            process->kill();
}

PcmSound::Samples SoundMaker::finish(const SoundPlan& plan, PcmSound::Samples samples)
{
    // Silence plans pass through unchanged: no loudness, no fades, no tail.
    if (plan.layers.isEmpty())
        return samples;
    // Order matters: edges are softened after scaling, and the speech tail is added after the
    // fades, so it stays plain silence.
    PcmSound::normaliseLoudness(samples, plan.levelDb, PeakDb);
    PcmSound::softenEdges(samples, 0.004);
    if (plan.speech) {
        // Two games start the next word after size / 35 ms, that is 91 % of
        // the length: the tail keeps the last syllable clear of that.
        const double spoken = double(samples.size()) / PcmSound::SampleRate;
        samples += PcmSound::silence(0.12 * spoken + 0.06);
    }
    return samples;
}

void SoundMaker::complete(Job* job, const PcmSound::Samples& samples)
{
    const PcmSound::Samples finished = finish(job->plan, samples);
    // A plan with layers that yields no samples counts as failed. Only a plan without layers is
    // expected to be silent.
    if (job->plan.layers.isEmpty() == false && finished.isEmpty())
        fail(job, u"the sound came out empty"_s);
    if (!job->failed) {
        QSaveFile wav(QDir(m_soundFolder).filePath(job->file));
        QSaveFile stamp(stampPath(job->file));
        // The stamp is written only after the WAV has been committed. If the stamp alone fails,
        // the sound exists without a stamp, and the next add() queues it again.
        if (wav.open(QIODevice::WriteOnly) && wav.write(PcmSound::toWav(finished)) >= 0 && wav.commit()
            && stamp.open(QIODevice::WriteOnly) && stamp.write(job->plan.fingerprint() + '\n') >= 0 && stamp.commit())
            m_made.append(job->file);
        else
            fail(job, u"could not be written"_s);
    }
    release(job);
}

void SoundMaker::release(Job* job)
{
    for (QProcess* process : std::as_const(job->processes))
        process->deleteLater();
    delete job;
    --m_running;
    // Each release pulls the next queued plan, so the number of running jobs stays at the limit
    // while work remains.
    startNext();
}

QString SoundMaker::stampPath(const QString& file) const
{
    return QDir(m_stampFolder).filePath(file + u".stamp"_s);
}
