#pragma once

#include <memory>
#include <string>

#include "engine/display/Filters.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"

namespace whiskit {

// The oven keypad of the baking level. `timer` is the zoomed-in keypad: open
// on its label "end", closing from "goback". Its `intimer` spans all of the
// keypad's frames, so pressed keys and the display stay as they are between
// two visits. It holds the keys `one`, `six`, `zero`, `btnOn` and `btnOff`
// (frame 1 up, frame 2 pressed) and the display `tempTxt`, which reads "000"
// at the start. The oven's own panel `ovenbutton` (its `tempTxt`, `btnOn` and
// `btnOff`) shows the result while the keypad is closed.
//
// The keys are taken in order only: 1, 6, 0, then On; Off once On is
// pressed. A key out of order does nothing; a pressed key stays pressed, so
// the sequence is accepted once.
class OvenKeypad {
 public:
  enum class Key { None, One, Six, Zero, On, Off };

  explicit OvenKeypad(engine::MovieClip& level);

  // The tap on the instance `name`: the key it pressed, or None when it was
  // no key, the keypad is not open or the key is not accepted now.
  Key press(const std::string& name);
  // The keypad has zoomed in: the key to press glows (Off while the oven
  // bakes, 1 otherwise).
  void setTemp(bool baking);
  // The keypad has closed: the oven's panel shows the keypad's result.
  void showOnOven();

  // The keypad's display text ("" when the scene has none).
  std::string display() const;

 private:
  engine::MovieClip* timer() const;
  engine::MovieClip* key(const std::string& name) const;
  engine::TextField* field(const std::string& path) const;
  bool up(const std::string& name) const;
  void pressKey(const std::string& name);
  void setDisplay(const std::string& path, const std::string& value);
  void glow(const std::string& name, bool on);

  engine::MovieClip* level_;
  std::shared_ptr<engine::GlowFilter> gf_;
};

}  // namespace whiskit
