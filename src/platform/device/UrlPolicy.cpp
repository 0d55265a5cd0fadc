/*
 * Decides whether an address may be opened, returning the reason for the first rule it breaks.
 */
#include "platform/device/UrlPolicy.h"

#include <cctype>

namespace platform {

std::optional<std::string> urlRefusal(const std::string& url) {
  if (url.empty()) return "the address is empty";
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7F) return "the address contains control characters";
  auto colon = url.find(':');
  if (colon == std::string::npos) return "the address has no scheme";
  std::string scheme;
  for (char c : url.substr(0, colon))
    scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (scheme != "http" && scheme != "https")
    return "only http and https addresses are opened, not \"" + scheme + ":\"";
  if (url.compare(colon + 1, 2, "//") != 0 || url.size() <= colon + 3)
    return "the address has no host";
  return std::nullopt;
}

}  // namespace platform
