#pragma once

#include <map>
#include <string>

namespace crumpla::standalone {

// The title-link table of the standalone Crumpla: for each of the maker's
// other titles, its link per portal code ("FNP", "RAZ", "GP", "APPS", "AZS").
// An empty text, or a code the title lacks, means no page on that channel.
// Built whole by the constructor from fixed texts; nothing changes it.
class GameURL {
 public:
  std::map<std::string, std::map<std::string, std::string>> gamesurls;

  GameURL();
};

}  // namespace crumpla::standalone
