#pragma once

#include <functional>

// Runs a picture's painting on one of Qt's pool threads while the caller
// waits. Qt's raster engine cuts every large blend (gradients, see-through
// fills, image copies) into pieces for that pool and waits for them, unless
// it already runs on one of the pool's threads. A scene makes hundreds of
// such blends, and on a machine with few or sleepy cores each hand-off costs
// more than the piece of work it hands off: painted in one go on a pool
// thread, a scene's picture is done in about half the time.
namespace PaintingThread {

// Calls `work` on a pool thread and returns when it is done; runs it here
// when this is already a pool thread or there is no pool.
void run(const std::function<void()>& work);

// Calls `first` and `second` at once on two pool threads and returns when
// both are done; runs them one after the other here when this is already a
// pool thread or there is no pool.
void runTogether(const std::function<void()>& first, const std::function<void()>& second);

} // namespace PaintingThread
