#pragma once

#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"

namespace engine {
class Domain;
class Event;
}  // namespace engine

namespace services {

// A gift-box clip: loaded content places one as a child of the symbol
// "GiftBox", drawn by the child's own box or by a symbol of that name in the
// content's library (its look and timeline). It is hidden until the
// promotion list has loaded, and a tap on it asks for the more-games window.
class GiftBox : public engine::MovieClip {
 public:
  // The class name content places gift boxes by.
  static constexpr const char* kClassName = "GiftBox";
  // Makes "GiftBox" a shared class of `domain`, so its libraries and every
  // child domain's can place and draw gift boxes.
  static void registerClass(engine::Domain& domain);

  // Takes the default visibility and joins the gift boxes.
  GiftBox();
  ~GiftBox() override;
  GiftBox(const GiftBox&) = delete;
  GiftBox& operator=(const GiftBox&) = delete;

  // A gift box of the GPU framework: PromotionEntry's animation, registered
  // with Managed (so hidden until the list has loaded), whose press calls the
  // advert manager's more-games operation.
  static std::shared_ptr<engine::DisplayObject> get();
  // The advert manager's more-games operation.
  static void show();
  // Sets the default visibility and gives it to every gift box.
  static void updateAll(bool visible);
  static bool defaultVisible() { return defaultVisible_; }
  static void reset();

 private:
  void clicked(engine::Event& e);
  static inline bool defaultVisible_ = false;
  // Non-owning: each gift box leaves the list when it goes.
  static std::vector<GiftBox*>& boxes();
};

}  // namespace services
