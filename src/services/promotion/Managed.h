#pragma once

#include <memory>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace services {

// Display objects registered to turn into promotion or advert buttons; they
// show once the promotion list has loaded.
class Managed {
 public:
  static void manage(const std::shared_ptr<engine::DisplayObject>& object);
  // Sets the visibility of every registered object and the default for later ones.
  static void updateAll(bool visible);
  static bool defaultVisible() { return defaultVisible_; }
  static void reset();

 private:
  static inline bool defaultVisible_ = false;
  static std::vector<std::weak_ptr<engine::DisplayObject>>& objects();
};

// Gift-box clips, shown once the promotion list has loaded.
class GiftBox {
 public:
  static void add(const std::shared_ptr<engine::DisplayObject>& box);
  static void updateAll(bool visible);
  static bool defaultVisible() { return defaultVisible_; }
  static void reset();

 private:
  static inline bool defaultVisible_ = false;
  static std::vector<std::weak_ptr<engine::DisplayObject>>& boxes();
};

}  // namespace services
