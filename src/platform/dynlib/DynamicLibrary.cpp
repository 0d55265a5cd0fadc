/*
 * Wraps the system loader in an owning handle that opens a library, looks up its symbols and turns
 * failures into messages.
 */
#include "platform/dynlib/DynamicLibrary.h"

#include <dlfcn.h>

namespace platform {

std::unique_ptr<DynamicLibrary> DynamicLibrary::open(const std::string& name, std::string& error) {
  // RTLD_NODELETE keeps the code mapped after dlclose; RTLD_LOCAL keeps its symbols from resolving
  // references in libraries loaded later.
  void* handle = dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    const char* why = dlerror();
    error = "cannot load " + name + ": " + (why ? why : "unknown reason");
    return nullptr;
  }
  return std::unique_ptr<DynamicLibrary>(new DynamicLibrary(handle, name));
}

DynamicLibrary::DynamicLibrary(void* handle, std::string name)
    : handle_(handle), name_(std::move(name)) {}

DynamicLibrary::~DynamicLibrary() {
  dlclose(handle_);
}

void* DynamicLibrary::find(const char* symbol, std::string& error) const {
  dlerror();
  void* found = dlsym(handle_, symbol);
  if (!found) error = name_ + " lacks " + symbol;
  return found;
}

}  // namespace platform
