#pragma once

#include <map>
#include <string>

namespace common::links {

// The title-link table of the module builds: title key -> portal code ->
// link. Their link handlers ask for an advert instead of opening links, so
// they never build a table and it stays empty; the standalone Crumpla carries
// a filled one of its own.
class GameURL {
 public:
  std::map<std::string, std::map<std::string, std::string>> gamesurls;

  GameURL() = default;
};

}  // namespace common::links
