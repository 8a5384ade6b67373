#pragma once
// libcurl's functions, the library loaded by the first web request (on the
// request thread) rather than at start-up.

#include <curl/curl.h>

#include <string>

namespace engine {

// clang-format off
#define CANDY_CURL_FUNCTIONS(X)                              \
  X(global_init) X(easy_init) X(easy_setopt) X(easy_perform) \
  X(easy_getinfo) X(easy_cleanup) X(easy_strerror)
// clang-format on

struct CurlLibrary {
#define CANDY_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
  CANDY_CURL_FUNCTIONS(CANDY_CURL_POINTER)
#undef CANDY_CURL_POINTER

  /// The loaded and initialised library, loaded once; null (with the reason) when it cannot be.
  static const CurlLibrary* get(std::string* error);
};

}  // namespace engine
