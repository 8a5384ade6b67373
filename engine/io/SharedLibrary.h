#pragma once
// A shared library opened when it is first needed, its functions looked up
// by name. The sound and web libraries pull in about forty more; loading them
// at start-up was a fifth of the time to the first frame.

#include <string>

namespace engine {

class SharedLibrary {
 public:
  /// Opens the first of `names` (sonames) that loads; see isOpen() and error().
  explicit SharedLibrary(std::initializer_list<const char*> names);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  /// The library stays loaded: what it started (threads, exit handlers) may outlive us.
  ~SharedLibrary() = default;

  bool isOpen() const { return handle_ != nullptr; }
  const std::string& error() const { return error_; }

  /// Points `out` at the function `name`; false, with error() set, when it is missing.
  template <typename Function>
  bool find(const char* name, Function*& out) {
    out = reinterpret_cast<Function*>(symbol(name));
    return out != nullptr;
  }

 private:
  void* symbol(const char* name);

  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace engine
