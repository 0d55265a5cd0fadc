#pragma once

#include <memory>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"

namespace common::links {

// A clip that turns a tap anywhere on it (nested buttons included) into one
// outbound link. The action of frame `kFrame` registers the click listener,
// once however often it runs, and stops the clip there when `kStops`.
//
// Traits:
//   static constexpr int kFrame;     1 or 2
//   static constexpr bool kStops;
//   static void onTap();             the link
template <class Traits>
class LinkClip : public engine::MovieClip {
 public:
  LinkClip() {
    addFrameScript(Traits::kFrame, [this] {
      if constexpr (Traits::kStops) stop();
      if (!hasEventListener(engine::MouseEvent::CLICK))
        addEventListener(engine::MouseEvent::CLICK, this, &LinkClip::onClick);
    });
  }

 private:
  void onClick(engine::MouseEvent&) { Traits::onTap(); }
};

// Acts only when the tapped object is the logo's own button.
inline bool tappedLogoButton(const engine::MouseEvent& event) {
  auto* tapped = dynamic_cast<const engine::DisplayObject*>(event.target());
  return tapped && tapped->name() == "btnLogo";
}

// A logo with a slot for a host's own logo. Frame 1 stops; when the game's
// external logo is set, that logo goes in at (-50, -59) and the clip stays on
// frame 1 without reacting to taps; otherwise the clip moves to frame 2,
// which stops and, when `kListens`, starts listening to its `btnLogo`.
//
// Traits:
//   static std::shared_ptr<engine::MovieClip>& externalLogo();  the document class's mcExt
//   static constexpr bool kListens;
//   static void onTap();
template <class Traits>
class ExternalLogoClip : public engine::MovieClip {
 public:
  static constexpr double kExternalX = -50, kExternalY = -59;

  ExternalLogoClip() {
    addFrameScript(1, [this] {
      stop();
      if (const auto& logo = Traits::externalLogo()) {
        logo->setX(kExternalX);
        logo->setY(kExternalY);
        addChild(logo);
      } else {
        gotoAndStop(2);
      }
    });
    addFrameScript(2, [this] {
      stop();
      if constexpr (Traits::kListens) {
        if (!hasEventListener(engine::MouseEvent::CLICK))
          addEventListener(engine::MouseEvent::CLICK, this, &ExternalLogoClip::onClick);
      }
    });
  }

 private:
  void onClick(engine::MouseEvent& event) {
    if (tappedLogoButton(event)) Traits::onTap();
  }
};

// A logo of one frame: it stops there and reacts to taps on its `btnLogo`.
//
// Traits:
//   static void onTap();
template <class Traits>
class SingleFrameLogoClip : public engine::MovieClip {
 public:
  SingleFrameLogoClip() {
    addFrameScript(1, [this] {
      stop();
      if (!hasEventListener(engine::MouseEvent::CLICK))
        addEventListener(engine::MouseEvent::CLICK, this, &SingleFrameLogoClip::onClick);
    });
  }

 private:
  void onClick(engine::MouseEvent& event) {
    if (tappedLogoButton(event)) Traits::onTap();
  }
};

}  // namespace common::links
