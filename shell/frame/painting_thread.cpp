#include "shell/frame/painting_thread.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__)
// Each thread would get a heap of its own, where the painting's short-lived
// buffers pile up apart from the main heap's free space (about 1.5 MB more
// after visiting every game). With one heap for all threads, though, the
// two bands of a picture (see PaintingBands), each making and freeing a few
// thousand small buffers, keep waiting for each other at its lock. Two
// heaps: the bands mostly get one each, for about 0.9 MB. Set as the
// program loads, before any thread has started.
const int twoHeaps = mallopt(M_ARENA_MAX, 2);
#endif

// Runs each piece of work on a pool thread of its own, all at once, and
// returns when all are done; one after the other here when this is already
// a pool thread or there is no pool.
void runOnPool(std::initializer_list<const std::function<void()>*> works)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!pool || pool->contains(QThread::currentThread())) {
        for (const std::function<void()>* work : works)
            (*work)();
        return;
    }
    // A painting in progress may wait for an emoji drawn on its own thread,
    // whose copies Qt hands to the pool in turn: keep a thread free for
    // those beside the paintings, even on a single core.
    const int paintings = int(works.size());
    if (pool->maxThreadCount() < paintings + 1)
        pool->setMaxThreadCount(paintings + 1);
    QSemaphore done;
    for (const std::function<void()>* work : works) {
        pool->start([&done, work] {
            (*work)();
            done.release();
        });
    }
    done.acquire(paintings);
}

} // namespace

void PaintingThread::run(const std::function<void()>& work)
{
    runOnPool({ &work });
}

void PaintingThread::runTogether(const std::function<void()>& first, const std::function<void()>& second)
{
    runOnPool({ &first, &second });
}
