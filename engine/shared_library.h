// A shared library opened on its first use rather than linked with the program, so
// that the loader does not map it and everything it needs before `main`. A missing
// library or function is logged once with what the player can do about it; the
// stand-ins that call through it then fail the way the library itself would.
#pragma once
#include <mutex>

#include "engine/log.h"

namespace eng {

struct SharedLibraryDef {
  const char* file = "";                // the name the dynamic loader looks for
  const char* logModule = "engine";     // the log line's module prefix
  LogLevel level = LogLevel::Error;     // how loud a missing library is
  const char* withoutIt = "";           // what happens without it and how to get it
};

class SharedLibrary {
 public:
  constexpr explicit SharedLibrary(SharedLibraryDef def) : def_(def) {}
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // The library's handle, opened on the first call; null (logged once) when it cannot be.
  void* handle();
  // The library's own function `name`; null without the library or without the function
  // (logged for each missing function).
  void* symbol(const char* name);
  template <class Fn>
  Fn function(const char* name) {
    return reinterpret_cast<Fn>(symbol(name));
  }
  [[nodiscard]] const char* file() const { return def_.file; }

 private:
  SharedLibraryDef def_;
  std::once_flag opened_;
  void* handle_ = nullptr;
};

}  // namespace eng

// In a stand-in for the loaded library's function `name` (declared in the library's own
// header): `real_fn`, the library's function, looked up once (null without it).
#define GF_LOADED_FUNCTION(library, name) \
  static const auto real_fn = (library).function<decltype(&::name)>(#name)

// The whole body of a stand-in: calls the library's function with the arguments, or
// gives `fallback` without it (`void()` for a function that returns nothing).
#define GF_CALL_LOADED(library, name, fallback, ...) \
  GF_LOADED_FUNCTION(library, name);                 \
  return real_fn ? real_fn(__VA_ARGS__) : fallback
