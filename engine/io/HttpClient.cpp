/*
 * Runs web requests one after another on a worker thread and hands each outcome to the main
 * thread. send() retains the request and queues a job, work() takes it, fetch() performs the
 * transfer, and deliver() posts the step that builds the response and calls the callback. mutex_
 * guards the queue, the timeouts and stop_, while cancelled_ is atomic because curl's progress
 * callback reads it during a transfer. Shutdown joins the worker before it releases leftover
 * requests.
 */
#include "engine/io/HttpClient.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/CurlLibrary.h"

namespace engine {

namespace {

std::atomic<HttpClient*> g_instance{nullptr};

bool hasWebScheme(const std::string& url) {
  const auto startsWith = [&url](const char* prefix) {
    const std::string p(prefix);
    if (url.size() < p.size()) return false;
    return std::equal(p.begin(), p.end(), url.begin(), [](char a, char b) {
      return a == std::tolower(static_cast<unsigned char>(b));
    });
  };
  return startsWith("http://") || startsWith("https://");
}

struct Transfer {
  std::vector<char> body;
  bool overCap = false;
  const std::atomic<bool>* cancelled = nullptr;
};

// curl hands over the body in pieces and fails the transfer when the return value differs from the
// piece's size. A body of exactly 4194304 bytes passes; one byte more sets overCap, by which
// fetch() tells this stop from other write errors.
size_t collectBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer->body.size() + bytes > HttpClient::kMaxBodyBytes) {
    transfer->overCap = true;
    return 0;  // makes curl stop with a write error
  }
  transfer->body.insert(transfer->body.end(), data, data + bytes);
  return bytes;
}

// A non-zero return makes curl abort, so shutdown need not wait for the transfer's timeout.
int checkCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* transfer = static_cast<Transfer*>(user);
  return transfer->cancelled->load() ? 1 : 0;
}

// Releases the request when the last copy of the delivery goes away, which is
// on the main thread: after the callback ran, or when the queue is dropped.
struct RequestHold {
  explicit RequestHold(HttpRequest* r) : request(r) {}
  ~RequestHold() { request->release(); }
  // A copy would release the request a second time for the single retain() in send().
  RequestHold(const RequestHold&) = delete;
  RequestHold& operator=(const RequestHold&) = delete;
  HttpRequest* request;
};

// The address without its query, which may carry tokens.
std::string forLog(const std::string& url) { return url.substr(0, url.find('?')); }

}  // namespace

HttpClient* HttpClient::getInstance() {
  HttpClient* client = g_instance.load();
  if (!client) {
    client = new HttpClient();
    g_instance.store(client);
  }
  return client;
}

void HttpClient::destroyInstance() {
  // The pointer is cleared before the delete, so a delivery that runs later reads null here and
  // not a dangling client.
  HttpClient* client = g_instance.exchange(nullptr);
  delete client;
}

HttpClient::HttpClient() {
  worker_ = std::thread([this] { work(); });
}

HttpClient::~HttpClient() {
  {
    // Set under the lock, so the worker cannot miss the wake-up between testing stop_ and going to
    // sleep.
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  cancelled_.store(true);
  wake_.notify_all();
  worker_.join();
  // With the worker joined, nothing else adds to these lists. Each entry still holds the retain()
  // from send().
  for (const Job& job : queue_) job.request->release();
  for (HttpRequest* request : abandoned_) request->release();
}

void HttpClient::send(HttpRequest* request) {
  if (!request) return;
  request->retain();
  std::lock_guard<std::mutex> lock(mutex_);
  // The address and timeouts are copied, so later changes to the request or the client leave a
  // queued job as it was. The default of 10 seconds becomes 10000 ms.
  queue_.push_back(Job{request, request->getUrl(), connectTimeout_ * 1000L, totalTimeout_ * 1000L});
  wake_.notify_one();
}

void HttpClient::setTimeoutForConnect(int seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  connectTimeout_ = std::max(1, seconds);
}

int HttpClient::getTimeoutForConnect() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return connectTimeout_;
}

void HttpClient::setTimeoutForRead(int seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  totalTimeout_ = std::max(1, seconds);
}

int HttpClient::getTimeoutForRead() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return totalTimeout_;
}

bool HttpClient::stopping() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return stop_;
}

void HttpClient::work() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      // Stopping wins over waiting jobs, which stay in queue_ for the destructor to release.
      if (stop_) return;
      job = queue_.front();
      queue_.pop_front();
    }
    Result result = fetch(job);
    if (stopping()) {
      std::lock_guard<std::mutex> lock(mutex_);
      // Left to the destructor, so that the request is not released on the worker thread.
      abandoned_.push_back(job.request);
      return;
    }
    deliver(job, std::move(result));
  }
}

HttpClient::Result HttpClient::fetch(const Job& job) {
  Result result;
  if (!hasWebScheme(job.url)) {
    result.error = "only http and https addresses are fetched";
    return result;
  }
  const CurlLibrary* web = CurlLibrary::get(&result.error);
  if (!web) return result;
  CURL* curl = web->easy_init();
  if (!curl) {
    result.error = "cannot start a transfer";
    return result;
  }
  Transfer transfer;
  transfer.cancelled = &cancelled_;
  char errorText[CURL_ERROR_SIZE] = {0};
  web->easy_setopt(curl, CURLOPT_URL, job.url.c_str());
  web->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  web->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  web->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  web->easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  web->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, job.connectTimeoutMs);
  web->easy_setopt(curl, CURLOPT_TIMEOUT_MS, job.totalTimeoutMs);
  web->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Refuses a body up front when the server announces its size; collectBody() catches those whose
  // length is not known beforehand.
  web->easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
  web->easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
  web->easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // curl calls checkCancelled() only while progress reporting is switched on.
  web->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  web->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkCancelled);
  web->easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  web->easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

  const CURLcode code = web->easy_perform(curl);
  web->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.code);
  web->easy_cleanup(curl);

  result.body = std::move(transfer.body);
  // The cap is tested first, since a stop by collectBody() would otherwise be reported as a plain
  // write error.
  if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED) {
    result.error = "the body is larger than 4 MiB";
  } else if (code != CURLE_OK) {
    // errorText stays empty when curl has no details to give; the general text for the code is
    // used then.
    result.error = errorText[0] ? errorText : web->easy_strerror(code);
  } else if (result.code < 200 || result.code > 299) {
    result.error = "HTTP status " + std::to_string(result.code);
  } else {
    result.succeeded = true;
  }
  return result;
}

void HttpClient::deliver(const Job& job, Result result) {
  // Moved, not copied, into the queue: the worker keeps no share, so the last
  // one (and the request's release) always goes away on the main thread.
  auto hold = std::make_shared<RequestHold>(job.request);
  auto outcome = std::make_shared<Result>(std::move(result));
  Director::getInstance()->performOnMainThread(
      [hold = std::move(hold), outcome = std::move(outcome)] {
        HttpRequest* request = hold->request;
        if (!outcome->succeeded)
          log("web: %s failed: %s", forLog(request->getUrl()).c_str(), outcome->error.c_str());
        auto* response = new HttpResponse(request);
        response->setSucceed(outcome->succeeded);
        response->setResponseCode(outcome->code);
        response->setResponseData(std::move(outcome->body));
        response->setErrorBuffer(std::move(outcome->error));
        if (request->getCallback()) request->getCallback()(g_instance.load(), response);
        response->release();
      });
}

}  // namespace engine
