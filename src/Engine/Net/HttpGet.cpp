/*
 * Fetches a URL through a libcurl opened at run time, either on the calling thread or on a worker
 * owned by a task. Both ways end in Perform, which sets up one curl handle, lets curl call back
 * for body data and progress, and turns the outcome into an HttpResult. A task shares its cancel
 * flag, its done flag and a mutex-guarded result with its worker. Failures come back as text in
 * the result.
 */
#include "Engine/Net/HttpGet.h"

#include "Engine/Core/SharedLibrary.h"

#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

namespace Engine::Net {
namespace {

// libcurl (and the two dozen libraries it needs) is loaded when the first
// request is made, not at every start: most starts make none.
struct Curl {
  CURLcode (*globalInit)(long) = nullptr;
  CURL* (*easyInit)() = nullptr;
  CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easyPerform)(CURL*) = nullptr;
  CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
  void (*easyCleanup)(CURL*) = nullptr;
  const char* (*easyStrerror)(CURLcode) = nullptr;
  std::string error;  // why it cannot be used; empty when it can
};

// libcurl's global set-up is not safe to race with other threads: done once,
// from the first caller, before any worker starts.
const Curl& Library() {
  // A function-local static is initialised once, and threads arriving meanwhile wait for it. A
  // failure is kept as well: later requests get the same error without another attempt to load.
  static const Curl curl = [] {
    Curl c;
    const SharedLibrary library("libcurl.so.4", "libcurl");
    if (!library.Loaded()) {
      c.error = library.error();
      return c;
    }
    if (!library.Find("curl_global_init", c.globalInit) || !library.Find("curl_easy_init", c.easyInit) ||
        !library.Find("curl_easy_setopt", c.easySetopt) || !library.Find("curl_easy_perform", c.easyPerform) ||
        !library.Find("curl_easy_getinfo", c.easyGetinfo) || !library.Find("curl_easy_cleanup", c.easyCleanup) ||
        !library.Find("curl_easy_strerror", c.easyStrerror)) {
      c.error = "libcurl lacks a function the game needs";
      return c;
    }
    c.globalInit(CURL_GLOBAL_DEFAULT);
    return c;
  }();
  return curl;
}

void GlobalInit() { (void)Library(); }

// What the two callbacks share with Perform; curl hands it back to them as the user pointer.
struct Transfer {
  std::string body;
  size_t maxBodyBytes = 0;
  bool tooLong = false;
  const std::atomic<bool>* cancel = nullptr;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // A body of exactly maxBodyBytes still passes: with a limit of 262144 and 262000 bytes held, a
  // chunk of 144 is taken and one of 145 ends the transfer.
  if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
    transfer->tooLong = true;
    return 0;  // a short write makes curl stop the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* transfer = static_cast<const Transfer*>(user);
  // A non-zero return makes curl abort with CURLE_ABORTED_BY_CALLBACK; the blocking HttpGet passes
  // no flag and so cannot be cancelled.
  return transfer->cancel && transfer->cancel->load() ? 1 : 0;
}

HttpResult Perform(const std::string& url, const HttpGetOptions& options, const std::atomic<bool>* cancel) {
  HttpResult result;
  const Curl& lib = Library();
  if (!lib.error.empty()) {
    result.error = lib.error;
    return result;
  }
  // The local takes the name of curl's own function, so the calls below go through the loaded
  // pointer and need no link to libcurl.
  const auto curl_easy_setopt = lib.easySetopt;
  CURL* curl = lib.easyInit();
  if (!curl) {
    result.error = "curl_easy_init failed";
    return result;
  }
  Transfer transfer;
  transfer.maxBodyBytes = options.maxBodyBytes;
  transfer.cancel = cancel;
  char errorText[CURL_ERROR_SIZE] = {};
  // curl takes 0 as no time limit at all, so zero and negative values become 1 ms.
  const long timeoutMs = static_cast<long>(options.timeout.count() > 0 ? options.timeout.count() : 1);

  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads: no alarm signals
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are held to the same two schemes, so a server cannot send the request on to a file:
  // address.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // curl calls the progress function only when NOPROGRESS is off; without this line cancelling
  // would have no effect.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

  const CURLcode code = lib.easyPerform(curl);
  long status = 0;
  // The status has to be read before the clean-up, which frees the handle.
  lib.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  lib.easyCleanup(curl);

  result.status = status;
  // tooLong is tested ahead of the curl code because curl reports the short write only as a
  // general write error. The status is kept on failure too, so a 200 with an oversized body has
  // status 200 but is not Ok().
  if (code == CURLE_OK) {
    result.completed = true;
    result.body = std::move(transfer.body);
  } else if (transfer.tooLong) {
    result.error = "response body longer than " + std::to_string(options.maxBodyBytes) + " bytes";
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    result.error = "cancelled";
  } else {
    result.error = errorText[0] ? std::string(errorText) : std::string(lib.easyStrerror(code));
  }
  return result;
}

}  // namespace

HttpResult HttpGet(const std::string& url, const HttpGetOptions& options) {
  GlobalInit();
  return Perform(url, options, nullptr);
}

std::shared_ptr<HttpGetTask> HttpGetTask::Start(std::string url, HttpGetOptions options) {
  GlobalInit();
  // The constructor is private, which std::make_shared could not reach.
  std::shared_ptr<HttpGetTask> task(new HttpGetTask());
  // The worker gets a plain pointer, not a share in the task: a share would keep a dropped task
  // alive until its request ended. The pointer stays valid because the destructor joins the
  // thread.
  task->worker_ = std::thread(&HttpGetTask::Run, task.get(), std::move(url), options);
  return task;
}

void HttpGetTask::Run(std::string url, HttpGetOptions options) {
  HttpResult result;
  try {
    result = Perform(url, options, &cancel_);
  } catch (const std::exception& e) {  // nothing may escape a worker thread
    result = HttpResult{};
    result.error = e.what();
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    result_ = std::move(result);
    // Set under the mutex so that Wait cannot miss the notification between testing done_ and
    // going to sleep.
    done_.store(true);
  }
  finished_.notify_all();
}

std::optional<HttpResult> HttpGetTask::Poll() {
  // While the request runs this returns without touching the mutex.
  if (!done_.load()) return std::nullopt;
  std::lock_guard<std::mutex> lock(mutex_);
  return result_;
}

HttpResult HttpGetTask::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  // The condition covers a request that finished before the call as well as spurious wake-ups.
  finished_.wait(lock, [this] { return done_.load(); });
  return result_;
}

HttpGetTask::~HttpGetTask() {
  // The flag must be set before the join, or the join would sit out the whole request.
  cancel_.store(true);
  if (worker_.joinable()) worker_.join();
}

}  // namespace Engine::Net
