#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Easing.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenEvent.h"
#include "engine/display/Sprite.h"
#include "games/common/levels/SceneLookup.h"

namespace common::levels {

// Where a copy that is no longer carried is parked, off the stage.
inline constexpr double kParkedX = -300;
// The fly-back of a wrongly dropped copy: quadratic ease-out on x and y.
inline constexpr double kFlyBackSeconds = 0.4;

// The pick-up of a copy that follows the pointer, and its flight home after a
// wrong drop. A pickable object X has a drag copy ("D" + X) drawn alike; the
// copy is carried, and X (its home) is hidden or changes frame, which is the
// level's business. While the copy flies home taps are refused (`flying`).
// Only the end of the x tween is reported, to the level's `finished`.
class DragCopy {
 public:
  std::shared_ptr<engine::Sprite> dragObject;
  std::shared_ptr<engine::Sprite> targetObject;
  std::shared_ptr<engine::Tween> t1;
  std::shared_ptr<engine::Tween> t2;

  DragCopy() = default;
  DragCopy(const DragCopy&) = delete;
  DragCopy& operator=(const DragCopy&) = delete;
  ~DragCopy() {
    if (t1) {
      if (finishListener_ != 0)
        t1->removeEventListener(engine::TweenEvent::MOTION_FINISH, finishListener_);
      t1->stop();
    }
    if (t2) t2->stop();
  }

  // Makes the two tweens, not running, on a placeholder until a wrong drop
  // gives them the copy.
  void initTweens(std::function<void()> finished, double seconds = kFlyBackSeconds) {
    placeholder_ = engine::make<engine::Sprite>();
    const std::weak_ptr<engine::Object> target = placeholder_;
    t1 = engine::make<engine::Tween>(target, "x", engine::easing::Regular::easeOut, 0, 0, seconds);
    t2 = engine::make<engine::Tween>(target, "y", engine::easing::Regular::easeOut, 0, 0, seconds);
    finished_ = std::move(finished);
    finishListener_ =
        t1->addEventListener(engine::TweenEvent::MOTION_FINISH, [this](engine::Event&) {
          if (finished_) finished_();
        });
  }

  // A copy is flying home.
  bool flying() const { return t1 && t1->isPlaying(); }

  // Carries `copy` (taken from `home`, which may be null for a copy without
  // one): it shows and follows the pointer, centred on it, and it and its
  // parts take no taps, so the next tap reaches what lies under it.
  void carry(const std::shared_ptr<engine::Sprite>& copy,
             const std::shared_ptr<engine::Sprite>& home) {
    targetObject = home;
    dragObject = copy;
    if (!copy) return;
    copy->setVisible(true);
    copy->startDrag(true);
    copy->setMouseEnabled(false);
    copy->setMouseChildren(false);
  }

  // The wrong drop: the copy stops following the pointer and flies from the
  // pointer to `home` (in its parent's coordinates). False when nothing is
  // carried.
  bool flyBack(engine::Point home) {
    const std::shared_ptr<engine::Sprite> copy = dragObject;
    if (!copy) return false;
    copy->stopDrag();
    const engine::DisplayObject* holder = copy->parent();
    const engine::Point from = holder ? pointerIn(*holder) : pointerOnStage();
    if (t1 && t2) {
      t1->setTarget(copy);
      t2->setTarget(copy);
      t1->setBegin(from.x);
      t1->setFinish(home.x);
      t2->setBegin(from.y);
      t2->setFinish(home.y);
      t1->start();
      t2->start();
    }
    return true;
  }

  // The end of a flight: the home shows again and takes taps (its parts do
  // not), and is forgotten. False when there was no home.
  bool restoreHome() {
    if (!targetObject) return false;
    targetObject->setVisible(true);
    targetObject->setMouseEnabled(true);
    targetObject->setMouseChildren(false);
    targetObject.reset();
    return true;
  }

  // Parks the carried copy off the stage; false when nothing was carried.
  bool park(double x = kParkedX) {
    if (!dragObject) return false;
    dragObject->stopDrag();
    dragObject->setX(x);
    dragObject.reset();
    return true;
  }

 private:
  std::shared_ptr<engine::Sprite> placeholder_;
  std::function<void()> finished_;
  engine::ListenerId finishListener_ = 0;
};

}  // namespace common::levels
