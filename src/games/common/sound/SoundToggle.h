#pragma once

#include <string>
#include <type_traits>

#include "engine/display/DisplayObject.h"
#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"

namespace common {

// An on/off switch for a game's music or its effects: a two-frame clip whose
// frame mirrors the document class's flag (frame 1 "on", frame 2 "off").
// A click on its "off" button mutes by volume 0, a click on its "on" button
// gives the game's on-volume back; nothing is stopped or started.
//
// Traits give the game's side:
//   static constexpr const char* kOffButton, kOnButton;  child names
//   static constexpr int kOnVolume;
//   static constexpr bool kAppliesOnBuild;  construction also sets the volume
//   static bool& flag();                    the document class's switch flag
//   static void setVolume(int v);           the controller's music or effects volume
//   static void afterSwitchOn();            extra work after switching on
template <class Traits>
class SoundToggle : public engine::MovieClip {
 public:
  SoundToggle() {
    addFrameScript(1, [this] { holdFrame(); });
    addFrameScript(2, [this] { holdFrame(); });
    if (!hasEventListener(engine::MouseEvent::CLICK)) {
      addEventListener(engine::MouseEvent::CLICK, this, &SoundToggle::onClick, false, 0, true);
      setButtonMode(true);
    }
    const bool off = Traits::flag();
    gotoAndStop(off ? 2 : 1);
    if constexpr (Traits::kAppliesOnBuild) {
      Traits::setVolume(off ? 0 : Traits::kOnVolume);
      Traits::flag() = off;
    }
  }

  // Reacts to the child button that was clicked; other names do nothing.
  void onClick(engine::MouseEvent& event) {
    auto* clicked = dynamic_cast<engine::DisplayObject*>(event.target());
    if (!clicked) return;
    const std::string& name = clicked->name();
    if (name == Traits::kOffButton) {
      gotoAndStop(2);
      Traits::setVolume(0);
      Traits::flag() = true;
    } else if (name == Traits::kOnButton) {
      gotoAndStop(1);
      Traits::setVolume(Traits::kOnVolume);
      Traits::flag() = false;
      Traits::afterSwitchOn();
    }
  }

  // Takes the click handler off again, if it is registered.
  void remove() {
    if (hasEventListener(engine::MouseEvent::CLICK))
      removeEventListener(engine::MouseEvent::CLICK, this, &SoundToggle::onClick);
  }

 private:
  void holdFrame() {
    stop();
    setButtonMode(true);
  }
};

// The child names of the two kinds of toggle.
struct MusicButtons {
  static constexpr const char* kOffButton = "s1";
  static constexpr const char* kOnButton = "s2";
};
struct EffectsButtons {
  static constexpr const char* kOffButton = "s3";
  static constexpr const char* kOnButton = "s4";
};

// Which of the game's two switches a toggle is.
enum class Switch { music, effects };

// Toggle traits on the document class's side: its switch flag (Doc::musicOff
// or Doc::soundOff) and its sound controller (Doc::soundController), which it
// creates before it builds any screen. Used only where `Doc` is complete.
template <class Doc, Switch Which, int OnVolume, bool AppliesOnBuild>
struct DocumentToggle : std::conditional_t<Which == Switch::music, MusicButtons, EffectsButtons> {
  static constexpr int kOnVolume = OnVolume;
  static constexpr bool kAppliesOnBuild = AppliesOnBuild;
  static bool& flag() {
    if constexpr (Which == Switch::music)
      return Doc::musicOff;
    else
      return Doc::soundOff;
  }
  static void setVolume(int v) {
    auto& controller = Doc::soundController;
    if (!controller) return;
    if constexpr (Which == Switch::music)
      controller->setMusicVolume(v);
    else
      controller->setSoundVolume(v);
  }
  static void afterSwitchOn() {}
};

template <class Doc, int OnVolume, bool AppliesOnBuild = false>
using MusicToggle = DocumentToggle<Doc, Switch::music, OnVolume, AppliesOnBuild>;
template <class Doc, int OnVolume, bool AppliesOnBuild = false>
using EffectsToggle = DocumentToggle<Doc, Switch::effects, OnVolume, AppliesOnBuild>;

}  // namespace common
