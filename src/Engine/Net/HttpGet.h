#pragma once
// One HTTP GET with status and body (libcurl), bounded in time and in size so
// that a hung, slow or hostile server can neither stall nor flood the caller.
//
// HttpGet blocks the calling thread; HttpGetTask runs the same GET on a worker
// thread of its own and hands the result to the thread that polls it (the
// main thread, once per frame). Nothing else of the program is touched from
// the worker: it fills its own result and nothing more.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Engine::Net {

struct HttpGetOptions {
  // Whole request: connecting, sending, waiting and reading the body.
  std::chrono::milliseconds timeout{4000};
  // A longer body fails the request instead of filling memory.
  size_t maxBodyBytes = 256 * 1024;
};

struct HttpResult {
  bool completed = false;  // a response was received in full
  long status = 0;         // the HTTP status of the response; 0 without one
  std::string body;
  std::string error;  // why the request did not complete; empty when it did
  bool Ok() const { return completed && status >= 200 && status < 300; }
};

// Blocks until the response is in, the time-out passes or the body grows too long.
HttpResult HttpGet(const std::string& url, const HttpGetOptions& options = {});

class HttpGetTask {
 public:
  // Starts the GET at once on a worker thread.
  static std::shared_ptr<HttpGetTask> Start(std::string url, HttpGetOptions options = {});

  // Never blocks: the result once the request has finished (again on every
  // later call), nothing while it runs.
  std::optional<HttpResult> Poll();
  bool Done() const { return done_.load(); }
  // Blocks until the request has finished (bounded by the time-out).
  HttpResult Wait();

  // A task dropped while running cancels its request and waits for the worker,
  // which stops within moments (at the latest at the time-out).
  ~HttpGetTask();
  HttpGetTask(const HttpGetTask&) = delete;
  HttpGetTask& operator=(const HttpGetTask&) = delete;

 private:
  HttpGetTask() = default;
  void Run(std::string url, HttpGetOptions options);

  std::thread worker_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> done_{false};
  std::mutex mutex_;
  std::condition_variable finished_;
  HttpResult result_;  // written by the worker before done_, read after
};

}  // namespace Engine::Net
