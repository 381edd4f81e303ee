/*
 * Opens the library at most once, when first needed, and looks up its functions by name.
 */
#include "engine/shared_library.h"

#include <dlfcn.h>

#include <string>

namespace eng {

void* SharedLibrary::handle() {
  // A failed open uses up the flag too, so later calls return null without another try or log
  // line.
  std::call_once(opened_, [this] {
    handle_ = ::dlopen(def_.file, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
      const char* why = ::dlerror();
      log(def_.level, def_.logModule,
          std::string("cannot load ") + def_.file + " (" + (why ? why : "unknown") + "): " + def_.withoutIt);
    }
  });
  return handle_;
}

void* SharedLibrary::symbol(const char* name) {
  void* h = handle();
  if (!h) return nullptr;
  void* fn = ::dlsym(h, name);
  if (!fn)
    log(def_.level, def_.logModule,
        std::string("the loaded ") + def_.file + " has no function " + name + ": " + def_.withoutIt);
  return fn;
}

}  // namespace eng
