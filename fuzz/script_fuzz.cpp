// The headless script runner on any text, played against a small scene: a
// caption, two buttons, a cover and a clip that walks on its timeline.
// Inputs whose numbers add up to more than kMaxTicks are passed over, so no
// input can ask for an unbounded number of ticks; "shot" lines, the only ones
// that write files, are passed over too.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/code/Domain.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/script/ScriptRunner.h"
#include "fuzz_support.h"

namespace {

constexpr std::size_t kMaxInput = 64 * 1024;
constexpr long kMaxTicks = 20000;

constexpr std::string_view kScene = R"({"symbols": [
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
bool numbersWithin(std::string_view text, long limit) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  std::string_view script(reinterpret_cast<const char*>(data), size);
  if (!numbersWithin(script, kMaxTicks) || script.find("shot") != std::string_view::npos) return 0;

  engine::Runtime rt(fuzz::quietRuntime());
  auto load = engine::SymbolLibrary::fromJson(kScene, "scene.json");
  auto domain = std::make_shared<engine::Domain>(rt.rootDomain());
  domain->addLibrary(load.library);
  auto root = domain->create<engine::DisplayObject>("Demo", &rt.stage());
  root->setName("Demo");
  rt.stage().addChild(root);

  engine::ScriptRunner runner(rt);
  (void)runner.run(script);
  return 0;
}
