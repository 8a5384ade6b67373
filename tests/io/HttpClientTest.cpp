/*
 * Runs the real HttpClient against a server on the loopback address and turns the Director's main
 * loop by hand, because answers are handed over only while a frame runs. A test sends a request,
 * runs frames until the callback has fired or a deadline passes, then checks what the callback
 * recorded. The client and the Director are shared instances, so the fixture clears both between
 * tests, while the server is new for each one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "LoopbackHttpServer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"

using engine::Director;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::Log;
using iotest::LoopbackHttpServer;

namespace {

// Copies of what the callback was given, to be checked after it has returned. The code starts at
// -1 because 0 is a real result here, reported when no status was received.
struct Answer {
  bool succeeded = false;
  long code = -1;
  std::string body;
  std::string tag;
  std::string error;
  bool onMainThread = false;
  bool clientGiven = false;
};

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setQuiet(true);
    Director::getInstance()->reset();
  }
  void TearDown() override {
    // The client goes first, while the server is still running: members are destroyed only after
    // TearDown. A time-out set by one test goes with it.
    HttpClient::destroyInstance();
    Director::getInstance()->reset();
    Log::setQuiet(false);
  }

  // Returns without waiting; the callback comes later, from a frame.
  static void send(const std::string& url, const std::string& tag, HttpRequest::Callback callback) {
    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::GET);
    request->setUrl(url);
    request->setTag(tag);
    request->setResponseCallback(std::move(callback));
    HttpClient::getInstance()->send(request);
    request->release();  // the client holds it until the answer
  }

  // Runs frames until done() or 15 s have passed.
  static void runFramesUntil(const std::function<bool()>& done) {
    // Passing the deadline is not reported, so callers must check for themselves whether the
    // awaited thing happened.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      Director::getInstance()->mainLoop(0.f);
      // The pause leaves time for the transfer, which goes on outside the main loop.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // Sends a GET and runs frames until its answer arrives.
  std::optional<Answer> fetch(const std::string& url, const std::string& tag = "7") {
    // Stays empty if no answer came in time, so tests assert it before looking inside.
    std::optional<Answer> answer;
    const std::thread::id mainThread = std::this_thread::get_id();
    send(url, tag, [&answer, mainThread](HttpClient* client, HttpResponse* response) {
      Answer a;
      a.succeeded = response->isSucceed();
      a.code = response->getResponseCode();
      a.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
      a.tag = response->getHttpRequest()->getTag();
      a.error = response->getErrorBuffer();
      a.onMainThread = std::this_thread::get_id() == mainThread;
      a.clientGiven = client == HttpClient::getInstance();
      // Filling answer is what ends the frame loop below, so it comes after all the fields are
      // set.
      answer = a;
    });
    runFramesUntil([&answer] { return answer.has_value(); });
    return answer;
  }

  // A new server per test also means that requestsServed() starts at zero, which the waiting loops
  // below rely on.
  LoopbackHttpServer server;
};

}  // namespace

TEST_F(HttpClientTest, A200DeliversTheBodyAndTagOnTheMainThread) {
  const std::optional<Answer> a = fetch(server.url("/ok"), "12");
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->succeeded);
  EXPECT_EQ(a->code, 200);
  EXPECT_EQ(a->body, "avatar-bytes");
  EXPECT_EQ(a->tag, "12");
  EXPECT_EQ(a->error, "");
  EXPECT_TRUE(a->onMainThread);
  EXPECT_TRUE(a->clientGiven);
}

TEST_F(HttpClientTest, NothingIsDeliveredBeforeTheMainThreadRunsAFrame) {
  bool answered = false;
  send(server.url("/ok"), "", [&answered](HttpClient*, HttpResponse*) { answered = true; });
  // Waits up to a second (200 times 5 ms) for the request to reach the server, without running a
  // frame.
  for (int i = 0; i < 200 && server.requestsServed() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Gives the reply time to get back to the client, so that a callback made outside a frame would
  // be noticed.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(answered);
  runFramesUntil([&answered] { return answered; });
  EXPECT_TRUE(answered);
}

TEST_F(HttpClientTest, FailuresAreReportedAsFailures) {
  // The code is the last status received, even when the request fails: an oversized body still
  // reports 200. For /hop/4 the redirects to 3, 2 and 1 are followed and the fourth is not, which
  // leaves 302.
  const struct {
    const char* what;
    std::string url;
    long code;
  } cases[] = {
      {"404", server.url("/missing"), 404},
      {"refused connection",
       "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/ok", 0},
      {"four redirects", server.url("/hop/4"), 302},
      {"redirect to a file", server.url("/to-file"), 302},
      {"body over the cap with a length", server.url("/big"), 200},
      {"body over the cap without a length", server.url("/big-stream"), 200},
      {"file address", "file:///etc/hostname", 0},
      {"ftp address", "ftp://127.0.0.1/x", 0},
      {"no scheme", "127.0.0.1/ok", 0},
      {"empty address", "", 0},
  };
  for (const auto& c : cases) {
    const std::optional<Answer> a = fetch(c.url);
    ASSERT_TRUE(a) << c.what;
    EXPECT_FALSE(a->succeeded) << c.what;
    EXPECT_EQ(a->code, c.code) << c.what;
    EXPECT_FALSE(a->error.empty()) << c.what;
    // The cap holds for failed answers too, whether or not the server announced a length.
    EXPECT_LE(a->body.size(), HttpClient::kMaxBodyBytes) << c.what;
    EXPECT_TRUE(a->onMainThread) << c.what;
  }
}

// The longest chain that still succeeds: /hop/3 leads through 2 and 1 to /hop/0, exactly three
// redirects.
TEST_F(HttpClientTest, ThreeRedirectsAreFollowed) {
  const std::optional<Answer> a = fetch(server.url("/hop/3"));
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->succeeded) << a->error;
  EXPECT_EQ(a->body, "arrived");
}

TEST_F(HttpClientTest, AStalledServerTimesOut) {
  HttpClient::getInstance()->setTimeoutForRead(1);
  const auto start = std::chrono::steady_clock::now();
  const std::optional<Answer> a = fetch(server.url("/stall"));
  ASSERT_TRUE(a);
  EXPECT_FALSE(a->succeeded);
  // Well above the one-second read time-out, to allow for a slow machine, yet below the 15 s after
  // which runFramesUntil gives up.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(HttpClientTest, RequestsAnswerInTheOrderSent) {
  std::vector<std::string> tags;
  for (const char* tag : {"0", "1", "2"}) {
    // The tag is a plain pointer, so one side is made a std::string to compare text and not
    // addresses. The middle request fails, to show that a failure keeps its place in the order.
    send(server.url(tag == std::string("1") ? "/missing" : "/ok"), tag,
         [&tags](HttpClient*, HttpResponse* response) {
           tags.push_back(response->getHttpRequest()->getTag());
         });
  }
  runFramesUntil([&tags] { return tags.size() >= 3; });
  EXPECT_EQ(tags, (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(HttpClientTest, DestroyingTheClientWithRequestsPendingDropsThemCleanly) {
  // Far longer than the five seconds allowed below, so a quick return can only come from
  // cancelling, not from the time-out.
  HttpClient::getInstance()->setTimeoutForRead(30);
  bool answered = false;
  for (int i = 0; i < 3; ++i)
    send(server.url("/stall"), "", [&answered](HttpClient*, HttpResponse*) { answered = true; });
  // At least one transfer must be under way at the server before the client is destroyed, or there
  // would be nothing to cancel.
  for (int i = 0; i < 200 && server.requestsServed() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const auto start = std::chrono::steady_clock::now();
  HttpClient::destroyInstance();  // cancels the stalled transfer
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // One more frame would deliver any answer still waiting; none may arrive once the client is
  // gone.
  Director::getInstance()->mainLoop(0.f);
  EXPECT_FALSE(answered);
}
