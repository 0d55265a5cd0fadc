#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace services {

// Display objects registered to turn into promotion or advert buttons; they
// are hidden until the promotion list has loaded.
class Managed {
 public:
  using Callback = std::function<void()>;
  // Registers an object at the default visibility; true when it was not
  // registered before. An object is listed once: a repeat only takes the
  // default visibility, and its first callbacks stay.
  static bool add(const std::shared_ptr<engine::DisplayObject>& object, Callback onShow = nullptr,
                  Callback onHide = nullptr);
  static void manage(const std::shared_ptr<engine::DisplayObject>& object) { add(object); }
  // Sets the default visibility and applies it to every registered object.
  static void updateAll(bool visible);
  static bool defaultVisible() { return defaultVisible_; }
  static void reset();

 private:
  struct Record {
    std::weak_ptr<engine::DisplayObject> object;
    Callback onShow, onHide;
  };
  static void update(const Record& r);
  static inline bool defaultVisible_ = false;
  static std::vector<Record>& records();
};

}  // namespace services
