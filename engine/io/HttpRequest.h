#pragma once
// One web request: its address, a text tag the caller reads back from the
// response, and the function that receives the response on the main thread.

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
 public:
  enum class Type { GET };
  using Callback = std::function<void(HttpClient*, HttpResponse*)>;

  HttpRequest() = default;

  void setRequestType(Type type) { type_ = type; }
  Type getRequestType() const { return type_; }
  void setUrl(const std::string& url) { url_ = url; }
  const std::string& getUrl() const { return url_; }
  void setTag(const std::string& tag) { tag_ = tag; }
  const std::string& getTag() const { return tag_; }
  void setResponseCallback(Callback callback) { callback_ = std::move(callback); }
  const Callback& getCallback() const { return callback_; }

 private:
  Type type_ = Type::GET;
  std::string url_;
  std::string tag_;
  Callback callback_;
};

}  // namespace engine
