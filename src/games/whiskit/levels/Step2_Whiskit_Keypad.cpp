/*
 * Accepts taps on the oven keypad in one fixed sequence and copies the outcome to the panel on the
 * oven. No progress is stored in the object: the frames of the keys and the display text are the
 * state, and each press is checked against them. setTemp lights the first key once the keypad is
 * open, press advances the sequence and moves the glow along, and showOnOven reads the same key
 * frames after it has closed.
 */
#include "games/whiskit/levels/Step2_Whiskit_Keypad.h"

#include "games/common/levels/SceneLookup.h"

namespace whiskit {

// The level is kept as a plain pointer and must outlive the keypad. One yellow filter is shared by
// whichever key glows.
OvenKeypad::OvenKeypad(engine::MovieClip& level)
    : level_(&level),
      gf_(std::make_shared<engine::GlowFilter>(0xFFFF00, 1, 10, 10, 3, false, false)) {}

engine::MovieClip* OvenKeypad::timer() const {
  return common::levels::clipAt(*level_, "timer");
}

engine::MovieClip* OvenKeypad::key(const std::string& name) const {
  return common::levels::clipAt(*level_, "timer.intimer." + name);
}

engine::TextField* OvenKeypad::field(const std::string& path) const {
  return common::levels::textAt(*level_, path);
}

std::string OvenKeypad::display() const {
  auto* text = field("timer.intimer.tempTxt");
  return text ? text->text() : std::string();
}

// A missing key also counts as not up, so callers that mean "pressed" must check that the key
// exists as well.
bool OvenKeypad::up(const std::string& name) const {
  auto* k = key(name);
  return k && k->currentFrame() == 1;
}

void OvenKeypad::pressKey(const std::string& name) {
  if (auto* k = key(name)) k->gotoAndStop(2);
  glow(name, false);
}

void OvenKeypad::setDisplay(const std::string& path, const std::string& value) {
  if (auto* text = field(path)) text->setText(value);
}

void OvenKeypad::glow(const std::string& name, bool on) {
  if (auto* k = key(name))
    k->setFilters(on ? std::vector<std::shared_ptr<engine::BitmapFilter>>{gf_}
                     : std::vector<std::shared_ptr<engine::BitmapFilter>>{});
}

OvenKeypad::Key OvenKeypad::press(const std::string& name) {
  auto* pad = timer();
  if (!pad || pad->currentLabel() != "end") return Key::None;
  // The digits: each one only on the display the one before it left.
  struct Digit {
    const char* name;
    const char* before;
    const char* after;
    const char* next;
    Key key;
  };
  // Each row links to the next through the display: "one" turns "000" into "1" and lights "six",
  // which then accepts only "1" and leaves "16".
  static constexpr Digit kDigits[] = {
      {"one", "000", "1", "six", Key::One},
      {"six", "1", "16", "zero", Key::Six},
      {"zero", "16", "160", "btnOn", Key::Zero},
  };
  for (const Digit& d : kDigits) {
    if (name != d.name) continue;
    // The frame test matters after Off, when the display reads "000" again: "one" is still on
    // frame 2, so the sequence cannot restart.
    if (!up(name) || display() != d.before) return Key::None;
    pressKey(name);
    setDisplay("timer.intimer.tempTxt", d.after);
    glow(d.next, true);
    return d.key;
  }
  if (name == "btnOn") {
    if (!up("btnOn") || display() != "160") return Key::None;
    pressKey("btnOn");
    pad->gotoAndPlay("goback");
    return Key::On;
  }
  if (name == "btnOff") {
    auto* on = key("btnOn");
    // Off needs On to be on frame 2. Releasing On below makes showOnOven see Off as the latest
    // result.
    if (!up("btnOff") || !on || on->currentFrame() != 2) return Key::None;
    on->gotoAndStop(1);
    pressKey("btnOff");
    setDisplay("timer.intimer.tempTxt", "000");
    setDisplay("ovenbutton.tempTxt", "000");
    pad->gotoAndPlay("goback");
    return Key::Off;
  }
  return Key::None;
}

void OvenKeypad::setTemp(bool baking) {
  glow(baking ? "btnOff" : "one", true);
}

void OvenKeypad::showOnOven() {
  auto* oven = common::levels::clipAt(*level_, "ovenbutton");
  if (!oven) return;
  oven->setVisible(true);
  auto* ovenOn = common::levels::clipAt(*level_, "ovenbutton.btnOn");
  auto* ovenOff = common::levels::clipAt(*level_, "ovenbutton.btnOff");
  const bool on = !up("btnOn") && key("btnOn");
  const bool off = !up("btnOff") && key("btnOff");
  // With neither key pressed, both branches are skipped and the panel keeps its earlier reading.
  if (on && !off) {
    if (ovenOn) ovenOn->gotoAndStop(2);
    setDisplay("ovenbutton.tempTxt", "160");
  } else if (off) {
    if (ovenOn) ovenOn->gotoAndStop(1);
    if (ovenOff) ovenOff->gotoAndStop(1);
    setDisplay("ovenbutton.tempTxt", "000");
  }
}

}  // namespace whiskit
