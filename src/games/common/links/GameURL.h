#pragma once

#include <map>
#include <string>

namespace common::links {

// The title-link table: title key -> portal code -> link. An empty or missing
// link sends the reader to the portal's more-games page. The table of the
// maker's titles is not filled in yet, so every title falls back.
class GameURL {
 public:
  std::map<std::string, std::map<std::string, std::string>> gamesurls;

  GameURL() = default;
};

}  // namespace common::links
