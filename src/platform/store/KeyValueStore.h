#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/fs/Diagnostics.h"
#include "platform/fs/Result.h"

namespace platform {

// A value kept in a store: a flag, a whole number, a number or a text.
using StoreValue = std::variant<bool, int, double, std::string>;
using StoreData = std::map<std::string, StoreValue>;

// The file name a store is kept under: every byte outside [A-Za-z0-9_-]
// becomes "%XX", so a name can never leave the folder ("../x" becomes
// "%2E%2E%2Fx") and different names never share a file. Empty when the name
// cannot be stored (empty, containing NUL, or too long for a file name).
std::optional<std::string> storeFileName(const std::string& name);

// Named key-value stores kept as files in one folder. A store is written
// atomically; one that cannot be read back (missing, truncated, corrupt)
// loads as empty, telling the sink once when there was something to read.
class KeyValueStore {
 public:
  KeyValueStore(std::string directory, DiagnosticSink diagnostics);

  const std::string& directory() const { return directory_; }
  // The path of a store's file, or a message when the name is not storable.
  Result<std::string> pathOf(const std::string& name) const;

  StoreData load(const std::string& name) const;
  // Creates the folder if needed, then replaces the store's file.
  Status save(const std::string& name, const StoreData& data) const;
  // Deletes the store's file; succeeds when there was none.
  Status remove(const std::string& name) const;

 private:
  void tell(const std::string& line) const;
  std::string directory_;
  DiagnosticSink diagnostics_;
};

// The text form of a store, and back. Exposed for tests and tools.
std::string encodeStore(const StoreData& data);
Result<StoreData> decodeStore(const std::string& text);

}  // namespace platform
