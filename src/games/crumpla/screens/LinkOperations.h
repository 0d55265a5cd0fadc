#pragma once

#include <string>

namespace crumpla {

// The link operations that the screens and link clips call. Each build hands
// its own link handler's operations to them when it registers their classes,
// so the shared screen code reaches the module handler in the module build
// and the standalone handler in the standalone build.
struct LinkOperations {
  void (*openAPKMoreGames)();
  void (*openSiteURL)();
  void (*openMainSiteURL)();
  void (*getGameLink)(const std::string& gamename);
};

template <class Handler>
inline constexpr LinkOperations linkOperationsOf{&Handler::openAPKMoreGames, &Handler::openSiteURL,
                                                 &Handler::openMainSiteURL, &Handler::getGameLink};

}  // namespace crumpla
