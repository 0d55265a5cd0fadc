#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace services {

// The global method table through which loaded content reaches the SDK by
// name. Calling a member calls the entry of that name; assigning a member
// calls the entry "set_" + name with the value; reading a member gives the
// entry itself. Calling or assigning a member without an entry (or with an
// empty one) throws std::runtime_error naming it; nothing is called.
class QVAPI {
 public:
  using Args = std::vector<std::any>;
  using Entry = std::function<std::any(const Args&)>;

  std::any call(const std::string& name, const Args& args = {}) const;
  void assign(const std::string& name, const std::any& value) const;
  // The entry, or null when there is none.
  const Entry* read(const std::string& name) const;
  bool has(const std::string& name) const { return _api.count(name) != 0; }
  // Registers `func` under `name`, replacing any entry there.
  void addMethod(const std::string& name, Entry func);
  // Registers under `name` the entry registered under `alias` now: a copy, so
  // a later change of `alias` leaves it; an alias without an entry registers
  // an empty entry.
  void addMethod(const std::string& name, const std::string& alias);

  std::map<std::string, Entry> _api;
};

// The one table of the host.
QVAPI& qvapi();

}  // namespace services
