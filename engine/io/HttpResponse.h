#pragma once
// The outcome of a web request, handed to the request's callback on the main
// thread. Success means the transfer completed with an HTTP 2xx status.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/io/HttpRequest.h"

namespace engine {

class HttpResponse : public Ref {
 public:
  explicit HttpResponse(HttpRequest* request) : request_(request) {}

  HttpRequest* getHttpRequest() const { return request_.get(); }
  bool isSucceed() const { return succeeded_; }
  /// The HTTP status; 0 when no answer came (refused, timed out, bad address).
  long getResponseCode() const { return code_; }
  /// The body received (at most the client's cap), also for failures.
  std::vector<char>* getResponseData() { return &body_; }
  /// Why it failed; empty on success.
  const std::string& getErrorBuffer() const { return error_; }

  void setSucceed(bool succeeded) { succeeded_ = succeeded; }
  void setResponseCode(long code) { code_ = code; }
  void setResponseData(std::vector<char> body) { body_ = std::move(body); }
  void setErrorBuffer(std::string error) { error_ = std::move(error); }

 private:
  RefPtr<HttpRequest> request_;
  bool succeeded_ = false;
  long code_ = 0;
  std::vector<char> body_;
  std::string error_;
};

}  // namespace engine
