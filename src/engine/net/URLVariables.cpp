/*
 * Keeps name and value pairs in an ordered list searched from the front, and leaves the conversion
 * to and from form text to the platform's helpers.
 */
#include "engine/net/URLVariables.h"

#include <algorithm>

#include "platform/net/FormEncoding.h"

namespace engine {

void URLVariables::set(const std::string& name, std::string value) {
  auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](auto& p) { return p.first == name; });
  if (it != pairs_.end()) {
    // Later pairs of the same name, which decode() can leave, stay: setting a to 3 in a=1&a=2
    // gives a=3&a=2.
    it->second = std::move(value);
  } else {
    pairs_.emplace_back(name, std::move(value));
  }
}

std::optional<std::string> URLVariables::get(const std::string& name) const {
  for (const auto& [n, v] : pairs_)
    if (n == name) return v;
  return std::nullopt;
}

void URLVariables::remove(const std::string& name) {
  std::erase_if(pairs_, [&](auto& p) { return p.first == name; });
}

std::string URLVariables::toString() const {
  return platform::net::formEncode(pairs_);
}

void URLVariables::decode(const std::string& text) {
  for (auto& p : platform::net::formDecode(text)) pairs_.push_back(std::move(p));
}

}  // namespace engine
