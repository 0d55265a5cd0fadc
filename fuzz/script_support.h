#pragma once

// What the script targets share: the small scene they play against and the
// bound on the ticks an input may ask for.

#include <cctype>
#include <memory>
#include <string_view>

#include "engine/code/Domain.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"

namespace fuzz {

inline constexpr long kMaxScriptTicks = 20000;

// A caption, two buttons, a cover and a clip that walks on its timeline.
inline constexpr std::string_view kScriptScene = R"({"symbols": [
  {"name": "Demo", "children": [
    {"name": "title", "text": "Viewer", "x": 10, "y": 10, "w": 200, "h": 24},
    {"name": "play", "kind": "sprite", "box": [0, 0, 120, 60], "caption": "play", "x": 40, "y": 60},
    {"name": "glass", "kind": "sprite", "box": [0, 0, 300, 200], "alpha": 0.3,
     "mouseEnabled": false, "mouseChildren": false, "x": 20, "y": 40},
    {"name": "blocked", "kind": "sprite", "box": [0, 0, 120, 60], "x": 500, "y": 60},
    {"name": "cover", "kind": "sprite", "box": [0, 0, 200, 200], "x": 460, "y": 40},
    {"name": "walker", "symbol": "Walker", "y": 300}]},
  {"name": "Walker", "frames": 30, "labels": {"left": 1, "right": 16}, "stops": [30], "children": [
    {"name": "dot", "kind": "sprite", "box": [0, 0, 40, 40], "x": 0, "label": "left"},
    {"name": "dot", "kind": "sprite", "box": [0, 0, 40, 40], "x": 400, "label": "right"}]}]})";

// The sum of every run of digits in the text, stopping once it passes the limit.
inline bool numbersWithin(std::string_view text, long limit) {
  long sum = 0, run = 0;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      run = run * 10 + (c - '0');
      if (sum + run > limit) return false;
    } else {
      sum += run;
      run = 0;
    }
  }
  return true;
}

// Whether a script may be played: its numbers add up to no more than
// kMaxScriptTicks, so no input asks for unbounded ticks, and it has no "shot"
// line, the only one that writes files.
inline bool playable(std::string_view script) {
  return numbersWithin(script, kMaxScriptTicks) && script.find("shot") == std::string_view::npos;
}

// Puts the scene on the runtime's stage.
inline void showScriptScene(engine::Runtime& rt) {
  auto load = engine::SymbolLibrary::fromJson(kScriptScene, "scene.json");
  auto domain = std::make_shared<engine::Domain>(rt.rootDomain());
  domain->addLibrary(load.library);
  auto root = domain->create<engine::DisplayObject>("Demo", &rt.stage());
  root->setName("Demo");
  rt.stage().addChild(root);
}

}  // namespace fuzz
