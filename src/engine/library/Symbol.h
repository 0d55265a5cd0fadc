#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct FrameLabel {
  std::string name;
  int frame = 1;
};

// How a library child is made.
enum class ChildKind : std::uint8_t { Clip, Sprite, Text, Button, Shape, Bitmap };

struct TextDef {
  std::string text;
  double width = 100;
  double height = 20;
  double size = 12;
  std::uint32_t color = 0x000000;
  bool bold = false;
  std::string align = "left";
  bool autoSize = false;
};

// One child placed on the frames [from, to] of its holder.
struct ChildDef {
  std::string name;    // instance name; empty gets "instanceN"
  std::string symbol;  // library symbol, or empty
  ChildKind kind = ChildKind::Clip;
  std::optional<Rectangle> box;  // own placeholder drawing
  std::uint32_t color = 0xcccccc;
  std::string caption;
  std::optional<TextDef> text;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  std::optional<bool> mouseEnabled;
  std::optional<bool> mouseChildren;
  int from = 1;       // first frame of the holder's span (inclusive)
  int to = 1;         // last frame (inclusive); resolved at load time
  std::string label;  // the label the span was given by, if any
  // Index of this child among its holder's children: its authored depth.
  int depth = 0;

  bool onFrame(int frame) const { return frame >= from && frame <= to; }
};

// A library symbol: a timeline with labels, stop frames, a placeholder look and children.
struct SymbolDef {
  std::string name;
  std::string file;  // the library file it came from, for messages
  int frames = 1;
  std::vector<FrameLabel> labels;  // sorted by frame
  std::vector<bool> stops;         // stops[f-1]: frame f's action stops the clip
  std::optional<Rectangle> box;
  std::uint32_t color = 0xdddddd;
  std::string caption;
  std::vector<ChildDef> children;

  // Frame of a label, or 0 when there is none.
  int labelFrame(const std::string& label) const {
    for (auto& l : labels)
      if (l.name == label) return l.frame;
    return 0;
  }
  bool stopsAt(int frame) const {
    return frame >= 1 && frame <= static_cast<int>(stops.size()) && stops[frame - 1];
  }
};

}  // namespace engine
