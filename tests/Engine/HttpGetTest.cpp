/*
 * Runs the blocking GET and its background task against real servers on loopback. Options with a
 * short timeout and a small body limit keep the failure cases quick, and a handler that waits for
 * a signal lets the task be observed while it is still unfinished.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "Engine/HttpTestServer.h"
#include "Engine/Net/HttpGet.h"

using Engine::Net::HttpGet;
using Engine::Net::HttpGetOptions;
using Engine::Net::HttpGetTask;

namespace {
// The silent listener costs at most about 300 ms this way, and the default limit of 1024 bytes is
// far below the 64 KiB flood.
HttpGetOptions Quick(size_t maxBody = 1024) {
  HttpGetOptions options;
  options.timeout = std::chrono::milliseconds(300);
  options.maxBodyBytes = maxBody;
  return options;
}
}  // namespace

TEST(HttpGet, StatusAndBodyOfAnAnswer) {
  HttpTestServer::Server server([](const httplib::Request& req, httplib::Response& res) {
    if (req.path == "/api/ip")
      res.set_content(R"({"ok":true})", "application/json");
    else
      res.status = 404, res.set_content("missing", "text/plain");
  });
  const auto ok = HttpGet(server.Address() + "/api/ip", Quick());
  EXPECT_TRUE(ok.Ok());
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.body, R"({"ok":true})");
  EXPECT_EQ(ok.error, "");

  const auto missing = HttpGet(server.Address() + "/other", Quick());
  // An HTTP error status is still a completed exchange with its body kept; only Ok() turns false.
  EXPECT_TRUE(missing.completed);
  EXPECT_FALSE(missing.Ok());
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.body, "missing");
}

TEST(HttpGet, FailuresAreResultsNotExceptions) {
  // Nothing listening, a server that never answers, a body beyond the limit,
  // a scheme that is not HTTP.
  HttpTestServer::SilentListener silent;
  HttpTestServer::Server flood([](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(64 * 1024, 'x'), "text/plain");
  });
  const std::string refused = "http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()) + "/";
  for (const std::string& url :
       {refused, silent.Address() + "/api/ip", flood.Address() + "/", std::string("file:///etc/passwd")}) {
    const auto result = HttpGet(url, Quick());
    EXPECT_FALSE(result.completed) << url;
    EXPECT_FALSE(result.Ok()) << url;
    EXPECT_NE(result.error, "") << url;
    // The body stays empty even for the flood, so no truncated part is handed out.
    EXPECT_EQ(result.body, "") << url;
  }
  EXPECT_NE(HttpGet(flood.Address() + "/", Quick()).error.find("longer than 1024 bytes"), std::string::npos);
}

TEST(HttpGetTask, PollsWithoutBlockingAndDeliversOnce) {
  // Declared before the server, whose handler refers to these three, so they outlive its thread.
  std::mutex m;
  std::condition_variable cv;
  bool release = false;
  HttpTestServer::Server server([&](const httplib::Request&, httplib::Response& res) {
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return release; });
    res.set_content("late", "text/plain");
  });
  HttpGetOptions options;
  // Long enough that the held-back answer does not run into the timeout.
  options.timeout = std::chrono::seconds(20);
  auto task = HttpGetTask::Start(server.Address() + "/", options);
  EXPECT_FALSE(task->Poll().has_value());  // the server holds its answer back
  EXPECT_FALSE(task->Done());
  {
    std::lock_guard<std::mutex> lock(m);
    // Set under the mutex so that the waiting handler cannot miss the change.
    release = true;
  }
  cv.notify_all();
  const auto result = task->Wait();
  EXPECT_TRUE(result.Ok());
  EXPECT_EQ(result.body, "late");
  // The result stays available after Wait, and repeated polls return it again.
  ASSERT_TRUE(task->Poll().has_value());
  EXPECT_EQ(task->Poll()->body, "late");
}
