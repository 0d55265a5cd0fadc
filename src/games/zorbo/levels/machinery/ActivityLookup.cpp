// The machinery's scene lookup: the activity's children by instance path,
// and the small tests and moves the scripts make on them.

#include <string>

#include "engine/display/Stage.h"
#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/levels/machinery/ActivityMachinery.h"

namespace zorbo::machinery {

// --- scene lookup ---

Zorbo* ActivityMachinery::game() const {
  // The game sits two parents up, above a container. An activity without a container, or with
  // another type above it, yields null, so callers test the result before using it.
  auto* container = activity_->parent();
  return container ? dynamic_cast<Zorbo*>(container->parent()) : nullptr;
}

void ActivityMachinery::to(std::string_view path, std::string_view label) const {
  if (auto* c = clip(path)) c->gotoAndStop(std::string(label));
}

bool ActivityMachinery::pointerOver(std::string_view path) const {
  const auto* target = find(path);
  const auto* stage = activity_->stage();
  if (!target || !stage) return false;
  const engine::Point at = common::levels::pointerOnStage();
  // Both sides are in stage coordinates, so a target nested in a moved or scaled clip still
  // compares properly with the pointer.
  return target->getBounds(stage).contains(at.x, at.y);
}

bool ActivityMachinery::copyOverlaps(std::string_view path) const {
  const auto* target = find(path);
  const auto* stage = activity_->stage();
  if (!target || !dragObject || !stage) return false;
  // Bounding boxes are compared, not shapes, so two objects can overlap here while their drawn
  // parts do not touch.
  return dragObject->getBounds(stage).intersects(target->getBounds(stage));
}

void ActivityMachinery::show(std::string_view path, bool on) const {
  if (auto* o = find(path)) o->setVisible(on);
}

std::string ActivityMachinery::labelOf(std::string_view path) const {
  const auto* c = clip(path);
  return c ? c->currentLabel() : "";
}

bool ActivityMachinery::at(std::string_view path, std::string_view label) const {
  const auto* c = clip(path);
  // A missing clip gives false here even for an empty label, whereas labelOf returns an empty
  // string for it and cannot tell the two cases apart.
  return c && c->currentLabel() == label;
}

bool ActivityMachinery::atFrame(std::string_view path, int frame) const {
  const auto* c = clip(path);
  return c && c->currentFrame() == frame;
}

void ActivityMachinery::handTo1() const {
  if (auto* hand = clip("hand1")) hand->gotoAndStop(1);
}

void ActivityMachinery::babyTo(std::string_view label) const {
  if (currentBaby) currentBaby->gotoAndStop(std::string(label));
}

}  // namespace zorbo::machinery
