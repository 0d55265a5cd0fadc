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
// A file that was there but could not be read is kept aside first (see
// keepAside), so the next save does not destroy it.
class KeyValueStore {
 public:
  // Opening a store folder removes the temporary files of saves that never
  // finished (the process was killed between writing and renaming).
  KeyValueStore(std::string directory, DiagnosticSink diagnostics);

  const std::string& directory() const { return directory_; }
  // The path of a store's file, or a message when the name is not storable.
  Result<std::string> pathOf(const std::string& name) const;

  StoreData load(const std::string& name) const;
  // The same, telling `tellTo` instead of the store's own sink.
  StoreData load(const std::string& name, const DiagnosticSink& tellTo) const;
  // Creates the folder if needed, then replaces the store's file.
  Status save(const std::string& name, const StoreData& data) const;
  // Deletes the store's file; succeeds when there was none.
  Status remove(const std::string& name) const;
  // Keeps the store's current file under a name that says it could not be
  // read, "<file>.unreadable-N" with the first free N, and returns that path.
  // The file keeps its own name too until the next save replaces it, unless
  // `move`.
  Result<std::string> keepAside(const std::string& name, bool move = false) const;

 private:
  void tell(const std::string& line) const;
  void removeTemporaries() const;
  std::string directory_;
  DiagnosticSink diagnostics_;
};

// The text form of a store, and back. Exposed for tests and tools.
std::string encodeStore(const StoreData& data);
Result<StoreData> decodeStore(const std::string& text);

}  // namespace platform
