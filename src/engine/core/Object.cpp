/*
 * Turns C++ type information into readable class names, cached per object on first request.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace engine {

std::string plainClassName(const std::type_info& type) {
  const char* mangled = type.name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string full = (status == 0 && demangled) ? demangled : mangled;
  std::free(demangled);
  auto lt = full.find('<');
  // Searching back from the first '<' skips any "::" among template arguments: a::Box<b::C>
  // becomes Box<b::C>.
  auto cut = full.rfind("::", lt);
  return cut == std::string::npos ? full : full.substr(cut + 2);
}

const std::string& Object::className() const {
  if (className_.empty()) className_ = plainClassName(typeid(*this));
  return className_;
}

}  // namespace engine
