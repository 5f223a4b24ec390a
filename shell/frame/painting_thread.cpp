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
// buffers pile up apart from the main heap's free space (about 2 MB more
// after visiting every game). One heap for all threads; set as the program
// loads, before any thread has started.
const int oneHeap = mallopt(M_ARENA_MAX, 1);
#endif

void prepare(QThreadPool& pool, int paintings)
{
    // A painting in progress may wait for an emoji drawn on its own thread,
    // whose copies Qt hands to the pool in turn: keep a thread free for
    // those beside the paintings, even on a single core.
    if (pool.maxThreadCount() < paintings + 1)
        pool.setMaxThreadCount(paintings + 1);
}

} // namespace

void PaintingThread::run(const std::function<void()>& work)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!pool || pool->contains(QThread::currentThread())) {
        work();
        return;
    }
    prepare(*pool, 1);
    QSemaphore done;
    pool->start([&] {
        work();
        done.release();
    });
    done.acquire();
}

void PaintingThread::runTogether(const std::function<void()>& first, const std::function<void()>& second)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!pool || pool->contains(QThread::currentThread())) {
        first();
        second();
        return;
    }
    prepare(*pool, 2);
    QSemaphore done;
    for (const std::function<void()>* work : { &first, &second }) {
        pool->start([&done, work] {
            (*work)();
            done.release();
        });
    }
    done.acquire(2);
}
