/*
 * Hands copied pixel buffers from the drawing thread to a pool of encoding threads. One mutex
 * guards the waiting jobs, the counters and the failures, and one condition variable announces
 * every change to them. Finish compares done_ with added_, so a job already taken off the queue
 * still counts until its file is written. The destructor drains the queue before it tells the
 * workers to stop.
 */
#include "Engine/Backend/Sdl/PngQueue.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "Engine/Backend/Sdl/PngWriter.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"

namespace Engine::Sdl {

// hardware_concurrency may be 0 when unknown, which clamps to 1; 6 gives 3 and 16 gives 4.
unsigned PngQueue::DefaultThreads() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u); }

PngQueue::PngQueue(unsigned threads) {
  threads = std::max(threads, 1u);
  limit_ = 2 * threads;
  for (unsigned i = 0; i < threads; ++i) workers_.emplace_back(&PngQueue::Work, this);
}

PngQueue::~PngQueue() {
  Finish();
  {
    // Set under the lock, or a worker between its check and its wait could miss the wake-up and
    // join would hang.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void PngQueue::Add(const OffscreenTarget& picture, std::string path) {
  std::error_code ec;
  const auto folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  Job job;
  job.path = std::move(path);
  SDL_Surface* surface = picture.Surface();
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  job.width = surface->w;
  job.height = surface->h;
  job.pitch = surface->pitch;
  const auto* first = static_cast<const uint8_t*>(surface->pixels);
  // Whole rows with their padding, pitch * h bytes, so the caller may redraw the target once Add
  // returns.
  job.pixels.assign(first, first + static_cast<size_t>(surface->pitch) * surface->h);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.size() < limit_; });
  job.order = added_++;
  waiting_.push_back(std::move(job));
  lock.unlock();
  changed_.notify_all();
}

std::vector<std::string> PngQueue::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return done_ == added_; });
  // Workers end in no fixed order, so the order of adding is restored from the job numbers.
  std::sort(failed_.begin(), failed_.end(), [](const Failure& a, const Failure& b) { return a.order < b.order; });
  std::vector<std::string> paths;
  for (Failure& f : failed_) {
    // Told here, on the caller's thread, as the log's sinks expect.
    Log::Error(Format("Offscreen picture: cannot write {0}: {1}", f.path, f.error));
    paths.push_back(std::move(f.path));
  }
  failed_.clear();
  return paths;
}

void PngQueue::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // stopping, nothing left
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    // Encoding runs unlocked; otherwise the workers would take turns and Add would block.
    lock.unlock();
    changed_.notify_all();  // a place in the queue is free
    std::string error;
    const bool ok = WritePng(job.path, job.pixels.data(), job.width, job.height, job.pitch, error);
    lock.lock();
    if (!ok) failed_.push_back({job.order, job.path, error});
    ++done_;
    changed_.notify_all();
  }
}

}  // namespace Engine::Sdl
