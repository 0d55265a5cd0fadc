#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

struct TextFormat {
  std::string font = "DejaVu Sans";
  double size = 12;
  std::uint32_t color = 0x000000;
  bool bold = false;
  std::string align = "left";  // left, center, right
};

class TextField : public InteractiveObject {
 public:
  TextField();

  const std::string& text() const { return text_; }
  void setText(std::string t);
  // Appends; the system's code uses this for logs on screen.
  void appendText(const std::string& t) { setText(text_ + t); }
  const std::string& htmlText() const { return text_; }
  void setHtmlText(std::string t) { setText(std::move(t)); }

  const TextFormat& defaultTextFormat() const { return format_; }
  void setDefaultTextFormat(const TextFormat& f);
  void setTextFormat(const TextFormat& f) { setDefaultTextFormat(f); }
  std::uint32_t textColor() const { return format_.color; }
  void setTextColor(std::uint32_t c);

  // "none", "left", "center", "right": with auto-size the box fits the text.
  const std::string& autoSize() const { return autoSize_; }
  void setAutoSize(std::string mode);
  bool selectable() const { return selectable_; }
  void setSelectable(bool v) { selectable_ = v; }
  bool multiline() const { return multiline_; }
  void setMultiline(bool v) { multiline_ = v; }
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);

  // The box in own coordinates; width and height setters resize it (no scaling).
  double boxWidth() const { return boxWidth_; }
  double boxHeight() const { return boxHeight_; }
  void setBoxSize(double w, double h);
  double textWidth() const;
  double textHeight() const;

  Rectangle ownBounds() const override;
  bool hitsOwnDrawing(Point local) const override;

  // The lines as the renderer lays them out, kept until the text, the format,
  // the wrapping or the box changes.
  struct Layout {
    bool valid = false;
    std::vector<std::string> lines;
  };
  Layout& layout() const { return layout_; }

 private:
  void fit();
  void relayout() { layout_.valid = false; }
  mutable Layout layout_;
  std::string text_;
  TextFormat format_;
  std::string autoSize_ = "none";
  bool selectable_ = true;
  bool multiline_ = false;
  bool wordWrap_ = false;
  double boxX_ = 0;
  double boxWidth_ = 100;
  double boxHeight_ = 100;
};

}  // namespace engine
