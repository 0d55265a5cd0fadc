#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace engine {

const std::string& Object::className() const {
  if (className_.empty()) {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string full = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    // Drop namespaces (and any template arguments' namespaces are kept as-is).
    auto lt = full.find('<');
    auto cut = full.rfind("::", lt);
    className_ = cut == std::string::npos ? full : full.substr(cut + 2);
  }
  return className_;
}

}  // namespace engine
