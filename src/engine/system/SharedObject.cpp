#include "engine/system/SharedObject.h"

#include "engine/system/SystemServices.h"

namespace engine {

SharedObject::SharedObject(std::string name, platform::KeyValueStore store, SharedData data)
    : name_(std::move(name)), store_(std::move(store)), data_(std::move(data)) {}

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name) {
  auto* services = SystemServices::current();
  if (!services) {
    systemConsoleLine("SharedObject.getLocal(\"" + name +
                      "\"): no storage is available; the data will not be kept");
    return make<SharedObject>(name, platform::KeyValueStore("", {}), SharedData{});
  }
  if (auto live = services->liveSharedObject(name)) return live;
  const auto& store = services->store();
  auto object = make<SharedObject>(name, store, store.load(name));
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
  if (store_.directory().empty()) return;
  if (auto removed = store_.remove(name_); !removed)
    systemConsoleLine("SharedObject.clear(\"" + name_ + "\"): " + removed.error());
}

bool SharedObject::getBool(const std::string& key, bool fallback) const {
  auto it = data_.find(key);
  if (it == data_.end()) return fallback;
  if (auto* b = std::get_if<bool>(&it->second)) return *b;
  return fallback;
}

int SharedObject::getInt(const std::string& key, int fallback) const {
  auto it = data_.find(key);
  if (it == data_.end()) return fallback;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

double SharedObject::getNumber(const std::string& key, double fallback) const {
  auto it = data_.find(key);
  if (it == data_.end()) return fallback;
  if (auto* d = std::get_if<double>(&it->second)) return *d;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

std::string SharedObject::getText(const std::string& key, const std::string& fallback) const {
  auto it = data_.find(key);
  if (it == data_.end()) return fallback;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
}

}  // namespace engine
