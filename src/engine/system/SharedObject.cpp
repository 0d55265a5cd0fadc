/*
 * Hands out named data that is loaded from the store, changed in memory and written back only by
 * flush. getLocal asks the services for a live object before it loads one, so holders of a name
 * share the same data. The services keep just a weak reference, so unflushed changes are lost when
 * the last holder lets go.
 */
#include "engine/system/SharedObject.h"

#include "engine/runtime/Runtime.h"
#include "engine/system/SystemServices.h"
#include "platform/fs/FileSystem.h"

namespace engine {

namespace {

// A store that cannot be read as it was kept is an error of the run: it goes
// to the uncaught-error hooks (the console and the log), or to the console
// without a runtime.
void reportStoreProblem(const std::string& name, const std::string& line) {
  if (auto* rt = Runtime::currentOrNull()) {
    rt->reportError("StoreError", line, "SharedObject \"" + name + "\"", nullptr);
  } else {
    systemConsoleLine(line);
  }
}

const char* typeName(const SharedValue& value) {
  // Indexed by the variant's alternative, so the order must match SharedValue: bool, int, double,
  // text. An int has index 1 and gives "a whole number".
  static constexpr const char* kNames[] = {"a flag", "a whole number", "a number", "a text"};
  return kNames[value.index()];
}

}  // namespace

SharedObject::SharedObject(std::string name, platform::KeyValueStore store, SharedData data)
    : name_(std::move(name)), store_(std::move(store)), data_(std::move(data)) {}

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name) {
  auto* services = SystemServices::current();
  if (!services) {
    systemConsoleLine("SharedObject.getLocal(\"" + name +
                      "\"): no storage is available; the data will not be kept");
    // This object is not remembered anywhere, so each call without services gives a separate one
    // with its own data.
    return make<SharedObject>(name, platform::KeyValueStore("", {}), SharedData{});
  }
  if (auto live = services->liveSharedObject(name)) return live;
  const auto& store = services->store();
  // The object gets its own copy of the store, so flush and clear do not go through the services.
  auto object = make<SharedObject>(name, store, store.load(name, [&name](const std::string& line) {
    reportStoreProblem(name, line);
  }));
  services->rememberSharedObject(name, object);
  return object;
}

bool SharedObject::flush() {
  auto saved = store_.save(name_, data_);
  if (!saved) systemConsoleLine("SharedObject.flush(\"" + name_ + "\") failed: " + saved.error());
  return saved.ok();
}

void SharedObject::clear() {
  data_.clear();
  // An empty directory means the store has no folder, so there is no stored copy to delete and
  // nothing to complain about.
  if (store_.directory().empty()) return;
  if (auto removed = store_.remove(name_); !removed)
    systemConsoleLine("SharedObject.clear(\"" + name_ + "\"): " + removed.error());
}

void SharedObject::reportWrongType(const std::string& key, const char* wanted) const {
  // insert tells whether the key is new, which limits the report to one per key and object. The
  // set is mutable because the getters are const. The key must exist in data_, or at() below would
  // throw.
  if (!wrongTypesReported_.insert(key).second) return;
  std::string line = "store \"" + name_ + "\": key \"" + key + "\" holds " +
                     typeName(data_.at(key)) + ", not " + wanted + "; it reads as the default";
  auto path = store_.pathOf(name_);
  // A value set in memory and never flushed may have no file behind it; then there is nothing to
  // keep aside.
  if (path && platform::exists(*path)) {
    auto aside = store_.keepAside(name_);
    line += aside ? "; the stored file is kept as " + *aside
                  : "; the stored file could not be kept aside (" + aside.error() + ")";
  }
  reportStoreProblem(name_, line);
}

bool SharedObject::getBool(const std::string& key, bool fallback) const {
  auto it = data_.find(key);
  if (it == data_.end()) return fallback;
  if (auto* b = std::get_if<bool>(&it->second)) return *b;
  reportWrongType(key, "a flag");
  return fallback;
}

int SharedObject::getInt(const std::string& key, int fallback) const {
  auto it = data_.find(key);
  if (it == data_.end()) return fallback;
  // Only an int matches: a value held as the double 3.0 is reported and reads as the fallback.
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  reportWrongType(key, "a whole number");
  return fallback;
}

double SharedObject::getNumber(const std::string& key, double fallback) const {
  auto it = data_.find(key);
  if (it == data_.end()) return fallback;
  if (auto* d = std::get_if<double>(&it->second)) return *d;
  // A whole number widens without loss, so an int 7 reads as 7.0 and is not reported as a wrong
  // type.
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  reportWrongType(key, "a number");
  return fallback;
}

std::string SharedObject::getText(const std::string& key, const std::string& fallback) const {
  auto it = data_.find(key);
  if (it == data_.end()) return fallback;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  reportWrongType(key, "a text");
  return fallback;
}

}  // namespace engine
