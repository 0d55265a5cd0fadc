#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace services {

// The global method table through which content reaches the SDK by name.
class SDKAPI {
 public:
  using Method = std::function<void(const std::vector<std::any>&)>;

  // Fills the table; registering again replaces the entries.
  static void setup();
  // Calls a method by name; unknown names do nothing. Returns whether one ran.
  static bool call(const std::string& name, const std::vector<std::any>& args);
  static bool has(const std::string& name);
  // Empties the table (tests).
  static void reset();

 private:
  static std::map<std::string, Method>& qvapi();
};

}  // namespace services
