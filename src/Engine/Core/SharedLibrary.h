#pragma once
// A shared library opened when first needed (dlopen), so that it and the
// libraries only it needs are not loaded before main, and its functions found
// by name. The library stays open for the program's life: its functions are
// kept in statics that outlive every caller.
#include <dlfcn.h>

#include <string>

namespace Engine {

class SharedLibrary {
 public:
  // Opens `file`; when it cannot be, error() says why, naming it as `what`.
  SharedLibrary(const char* file, const char* what) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) {
      const char* why = dlerror();
      error_ = std::string(what) + " cannot be loaded: " + (why ? why : "not found");
    }
  }

  bool Loaded() const { return handle_ != nullptr; }
  // Why the library cannot be used; empty when it can.
  const std::string& error() const { return error_; }

  // Sets `function` to the library's function `name`; false when it lacks it.
  template <class F>
  bool Find(const char* name, F& function) const {
    function = handle_ ? reinterpret_cast<F>(dlsym(handle_, name)) : nullptr;
    return function != nullptr;
  }

 private:
  void* handle_;
  std::string error_;
};

}  // namespace Engine
