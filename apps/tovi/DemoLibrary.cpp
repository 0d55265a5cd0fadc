/*
 * Holds the built-in demo scene as JSON text. The symbol Demo places a title, three boxes and, by
 * its name, the second symbol, Walker.
 */
#include "DemoLibrary.h"

namespace tovi {

// The view points at a string literal, so it stays valid for the whole run. The name "Demo" has to
// match kDemoScene. Walker's labels at 1, 41 and 81 cut its 120 frames into three spans of 40, and
// each of its "dot" children names one of them.
std::string_view demoLibraryJson() {
  return R"json({
  "symbols": [
    {
      "name": "Demo",
      "children": [
        {"name": "title", "text": "tovi scene viewer", "x": 20, "y": 16, "w": 400, "h": 30,
         "size": 22, "bold": true},
        {"name": "boxRed", "kind": "sprite", "box": [0, 0, 160, 100], "color": "#e05050",
         "caption": "red", "x": 40, "y": 80},
        {"name": "boxGreen", "kind": "sprite", "box": [0, 0, 160, 100], "color": "#50c060",
         "caption": "green", "x": 240, "y": 80},
        {"name": "boxBlue", "kind": "sprite", "box": [0, 0, 160, 100], "color": "#5070e0",
         "caption": "blue", "x": 440, "y": 80},
        {"name": "walker", "symbol": "Walker", "x": 40, "y": 260}
      ]
    },
    {
      "name": "Walker",
      "frames": 120,
      "labels": {"left": 1, "middle": 41, "right": 81},
      "box": [0, 0, 600, 120], "color": "#f0f0f0", "caption": "walker",
      "children": [
        {"name": "dot", "kind": "sprite", "box": [0, 0, 80, 80], "color": "#f0a030",
         "caption": "1", "x": 20, "y": 20, "label": "left"},
        {"name": "dot", "kind": "sprite", "box": [0, 0, 80, 80], "color": "#f0a030",
         "caption": "2", "x": 260, "y": 20, "label": "middle"},
        {"name": "dot", "kind": "sprite", "box": [0, 0, 80, 80], "color": "#f0a030",
         "caption": "3", "x": 500, "y": 20, "label": "right"}
      ]
    }
  ]
})json";
}

}  // namespace tovi
