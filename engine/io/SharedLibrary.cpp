#include "engine/io/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    // Local: its symbols stay out of the way of everything loaded later.
    handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle_) return;
    const char* why = dlerror();
    if (!error_.empty()) error_ += "; ";
    error_ += why ? why : name;
  }
}

void* SharedLibrary::symbol(const char* name) {
  if (!handle_) return nullptr;
  dlerror();
  void* found = dlsym(handle_, name);
  if (!found) {
    const char* why = dlerror();
    error_ = why ? why : std::string("no function ") + name;
  }
  return found;
}

}  // namespace engine
