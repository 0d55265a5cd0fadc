#include "engine/net/PercentEncode.h"

#include "platform/net/FormEncoding.h"

namespace engine {

std::string percentEncode(const std::string& text) {
  return platform::net::percentEncode(text);
}

std::string percentDecode(const std::string& text) {
  return platform::net::percentDecode(text);
}

}  // namespace engine
