#pragma once
// Worker threads that rasterize drawings off the main thread, with the picture cache on
// disk behind them. While they run, DrawingCache hands out a texture at once and the
// renderer fills it before the first frame that shows it, so a frame waits only for the
// pictures it draws and those are drawn side by side. Drawing routines must therefore not
// touch shared mutable state: they paint only from their captures and material.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Drawing.h"
#include "engine/render/PendingPicture.h"

namespace engine {

struct DrawingWorkerStats {
    int drawn = 0;    // rasterized
    int loaded = 0;   // read from the picture cache
    int written = 0;  // picture cache files written
};

namespace DrawingWorkers {

// Threads 0 stops them (drawing is then done where it is asked for, still through the
// cache). An empty cacheDir keeps no pictures on disk.
void Start(int threads, const std::string& cacheDir);
// Queued pictures are left to whoever takes them; one being drawn gives up at its next
// command and is drawn again when taken.
void Stop();
bool Running();
int Threads();

// The picture of drawing at pixels, drawn on a worker (or by Take, whichever is first).
std::shared_ptr<PendingPicture> Submit(const Drawing& drawing, const Material& material, Vec2i pixels);
// Any picture made by `work`, which must be safe to run on a worker.
std::shared_ptr<PendingPicture> SubmitWork(std::function<Image()> work);
// The picture from the disk cache or drawn, written to the cache when it was drawn; what a
// worker runs, on any thread.
Image Produce(const Drawing& drawing, const Material& material, Vec2i pixels);

// The renderer begins a frame: pictures asked for before it and not yet needed are drawn
// from now on (until then only the pictures a frame waits for keep the workers busy).
void FrameDrawn();

DrawingWorkerStats Stats();
// Waits until no picture or file write is queued or in progress (tests, benchmarks).
void Drain();

// Threads for this machine: two when there are cores to spare. A first frame waits for a
// few pictures at most, and on a busy machine more workers only slowed it (each full-screen
// picture being drawn also holds tens of megabytes).
int DefaultThreads();

}  // namespace DrawingWorkers
}  // namespace engine
