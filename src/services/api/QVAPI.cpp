/*
 * Keeps callables in a map by name and runs them on request, turning an assignment into a call of
 * the matching "set_" entry.
 */
#include "services/api/QVAPI.h"

#include <stdexcept>

namespace services {

QVAPI& qvapi() {
  static QVAPI table;
  return table;
}

std::any QVAPI::call(const std::string& name, const Args& args) const {
  auto it = _api.find(name);
  if (it == _api.end() || !it->second)
    throw std::runtime_error("qvapi: no method '" + name + "' to call");
  return it->second(args);
}

void QVAPI::assign(const std::string& name, const std::any& value) const {
  auto it = _api.find("set_" + name);
  if (it == _api.end() || !it->second)
    throw std::runtime_error("qvapi: member '" + name + "' cannot be assigned (no 'set_" + name +
                             "')");
  it->second({value});
}

// The pointer leads into the map and stays valid while other names are added; registering the same
// name again changes what it points to. An empty entry still gives a non-null pointer.
const QVAPI::Entry* QVAPI::read(const std::string& name) const {
  auto it = _api.find(name);
  return it == _api.end() ? nullptr : &it->second;
}

void QVAPI::addMethod(const std::string& name, Entry func) {
  _api[name] = std::move(func);
}

void QVAPI::addMethod(const std::string& name, const std::string& alias) {
  auto it = _api.find(alias);
  _api[name] = it == _api.end() ? Entry{} : it->second;
}

}  // namespace services
