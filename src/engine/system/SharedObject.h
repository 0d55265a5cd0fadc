#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "platform/store/KeyValueStore.h"

namespace engine {

using SharedValue = platform::StoreValue;  // bool, int, double or std::string
using SharedData = platform::StoreData;

// Data kept between runs under a name in the application's storage folder.
// getLocal reads what was last flushed; flush writes the data atomically, so
// a crash leaves the old or the new copy, never half of one.
class SharedObject : public EventDispatcher {
 public:
  // The object for a name: the live one if there is one, else one holding the
  // stored data (empty when there is none or it cannot be read; a console
  // line says why in the second case). A name that cannot be stored gives an
  // object that works in memory and whose flush fails.
  static std::shared_ptr<SharedObject> getLocal(const std::string& name);

  SharedObject(std::string name, platform::KeyValueStore store, SharedData data);

  const std::string& name() const { return name_; }
  SharedData& data() { return data_; }
  const SharedData& data() const { return data_; }

  // Writes the data now. False, with a console line, when it could not be written.
  bool flush();
  // Empties the data and deletes the stored copy.
  void clear();

  // Typed reads; `fallback` when the key is missing or holds another type.
  // getNumber also reads whole numbers. A key of another type is reported
  // once, as an unreadable store is, and the stored file is kept aside
  // before a flush can replace the value.
  bool getBool(const std::string& key, bool fallback = false) const;
  int getInt(const std::string& key, int fallback = 0) const;
  double getNumber(const std::string& key, double fallback = 0) const;
  std::string getText(const std::string& key, const std::string& fallback = {}) const;

 private:
  void reportWrongType(const std::string& key, const char* wanted) const;

  std::string name_;
  platform::KeyValueStore store_;
  SharedData data_;
  mutable std::set<std::string> wrongTypesReported_;
};

}  // namespace engine
