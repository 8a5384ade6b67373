#pragma once
// The shared web client: GET requests run one after another on a worker
// thread with libcurl; each response reaches its request's callback on the
// main thread through the director's queue.
//
// Only http and https addresses are fetched (redirects included), at most 3
// redirects are followed, a body larger than 4 MiB is cut off as a failure,
// and any status other than 2xx is a failure.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/HttpRequest.h"
#include "engine/io/HttpResponse.h"

namespace engine {

class HttpClient {
 public:
  static constexpr std::size_t kMaxBodyBytes = 4u * 1024u * 1024u;
  static constexpr long kMaxRedirects = 3;

  static HttpClient* getInstance();
  /// Stops the worker; requests not yet answered are dropped unanswered.
  static void destroyInstance();

  /// Main thread. The client keeps the request alive until its callback has run.
  void send(HttpRequest* request);

  /// Seconds; defaults 10 to connect and 30 for the whole transfer.
  void setTimeoutForConnect(int seconds);
  int getTimeoutForConnect() const;
  void setTimeoutForRead(int seconds);
  int getTimeoutForRead() const;

  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

 private:
  struct Job {
    HttpRequest* request = nullptr;  // retained by send(); released on the main thread
    std::string url;
    long connectTimeoutMs = 0;
    long totalTimeoutMs = 0;
  };
  struct Result {
    bool succeeded = false;
    long code = 0;
    std::vector<char> body;
    std::string error;
  };

  HttpClient();
  ~HttpClient();
  void work();
  Result fetch(const Job& job);
  void deliver(const Job& job, Result result);
  bool stopping() const;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  std::vector<HttpRequest*> abandoned_;  // cut short by destroyInstance()
  bool stop_ = false;
  std::atomic<bool> cancelled_{false};  // read by transfers in progress
  int connectTimeout_ = 10;
  int totalTimeout_ = 30;
  std::thread worker_;
};

}  // namespace engine
