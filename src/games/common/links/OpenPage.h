#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/NavigateToURL.h"

namespace common::links {

// Opens a fixed page through the platform's URL opener. An empty address
// opens nothing. A refused open is not caught: it goes the way of an error
// that escapes a handler (reported to the code space, then the console), and
// play goes on.
inline void openPage(const std::string& url, const std::string& where,
                     const engine::Object* source = nullptr, const std::string& window = "_blank") {
  if (url.empty()) return;
  if (engine::navigateToURL(url, window)) return;
  if (auto* rt = engine::Runtime::currentOrNull())
    rt->reportError("SecurityError", "the address could not be opened: " + url, where, source);
}

// The same, for the operations that swallow a refusal: nothing more happens.
inline void openPageQuietly(const std::string& url, const std::string& window = "_blank") {
  if (url.empty()) return;
  engine::navigateToURL(url, window);
}

}  // namespace common::links
