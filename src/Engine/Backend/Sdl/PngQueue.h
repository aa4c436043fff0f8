#pragma once
// Writes pictures as PNG files on worker threads, so that the thread that
// draws them goes on drawing: Add copies the picture's pixels and returns
// (waiting only while a few pictures are already waiting); Finish waits for
// every picture added and tells which could not be written.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Backend/Sdl/OffscreenTarget.h"

namespace Engine::Sdl {

class PngQueue {
 public:
  // `threads` workers (at least one); at most twice as many pictures wait.
  explicit PngQueue(unsigned threads = DefaultThreads());
  ~PngQueue();  // finishes what was added
  PngQueue(const PngQueue&) = delete;
  PngQueue& operator=(const PngQueue&) = delete;

  // The picture as it is now, to `path` (its folder is made first).
  void Add(const OffscreenTarget& picture, std::string path);
  // Waits for everything added so far; the paths that could not be written,
  // in the order they were added (each is also logged here, with its reason).
  std::vector<std::string> Finish();

  static unsigned DefaultThreads();

 private:
  struct Job {
    size_t order = 0;
    std::string path;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0, pitch = 0;
  };
  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> waiting_;
  size_t added_ = 0, done_ = 0, limit_ = 2;
  bool stopping_ = false;
  struct Failure {
    size_t order;
    std::string path, error;
  };
  std::vector<Failure> failed_;
  std::vector<std::thread> workers_;
};

}  // namespace Engine::Sdl
