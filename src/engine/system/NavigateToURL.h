#pragma once

#include <string>

namespace engine {

// Opens a web address in the system's browser. Only http and https addresses
// are opened; anything else is refused with a console line. True when the
// address was handed to the system. Every window name opens the browser.
bool navigateToURL(const std::string& url, const std::string& window = "_blank");

}  // namespace engine
