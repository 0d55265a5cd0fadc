/*
 * Holds a text, its format and its box, and estimates the text's size without measuring glyphs.
 * Setters announce a change with changing() before they store it, and those that can affect line
 * layout also mark the kept layout invalid. Where text, format or auto-size mode changes, fit()
 * runs last because it measures the new values.
 */
#include "engine/display/TextField.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

TextField::TextField() = default;

void TextField::setText(std::string t) {
  // Line breaks are carriage returns in the display list's text model.
  std::replace(t.begin(), t.end(), '\n', '\r');
  // Compared after the replacement, so setting "a\nb" twice counts as no change the second time.
  if (t == text_) return;
  changing();
  relayout();
  text_ = std::move(t);
  fit();
}

void TextField::setDefaultTextFormat(const TextFormat& f) {
  changing();
  relayout();
  format_ = f;
  fit();
}

void TextField::setAutoSize(std::string mode) {
  if (mode != "none" && mode != "left" && mode != "center" && mode != "right")
    throw std::invalid_argument("ArgumentError: unknown auto-size \"" + mode + "\"");
  changing();
  relayout();
  autoSize_ = std::move(mode);
  fit();
}

void TextField::setTextColor(std::uint32_t c) {
  // Colour does not move any line, so the kept layout stays valid.
  if (c == format_.color) return;
  changing();
  format_.color = c;
}

void TextField::setWordWrap(bool v) {
  if (v == wordWrap_) return;
  changing();
  relayout();
  wordWrap_ = v;
}

void TextField::setBoxSize(double w, double h) {
  changing();
  relayout();
  boxWidth_ = std::max(0.0, w);
  boxHeight_ = std::max(0.0, h);
}

// A fixed-metrics estimate keeps layout identical headless and in a window:
// average advance 0.6 em (1 em for wide characters), line height 1.2 em.
double TextField::textWidth() const {
  double widest = 0;
  std::size_t start = 0;
  // The test includes the end of the text, so an empty text or one ending in a break still has its
  // last, empty line visited.
  while (start <= text_.size()) {
    std::size_t end = text_.find('\r', start);
    if (end == std::string::npos) end = text_.size();
    double w = 0;
    for (std::size_t i = start; i < end;) {
      unsigned char c = static_cast<unsigned char>(text_[i]);
      // The lead byte of a UTF-8 sequence gives its length; sequences of three or four bytes count
      // as wide. At size 12, "AB" measures 2 x 0.6 x 12 = 14.4.
      std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      w += (len >= 3 ? 1.0 : 0.6) * format_.size;
      i += len;
    }
    widest = std::max(widest, w);
    start = end + 1;
  }
  return widest;
}

double TextField::textHeight() const {
  double lines = 1 + static_cast<double>(std::count(text_.begin(), text_.end(), '\r'));
  return lines * format_.size * 1.2;
}

void TextField::fit() {
  if (autoSize_ == "none") return;
  // Two units of room on each side: "AB" at size 12 gets a box of 18.4 by 18.4.
  double w = textWidth() + 4, h = textHeight() + 4;
  // Moves the left edge before the width is overwritten, so the centre stays put: going from 100
  // to 18.4 wide shifts it by 40.8. For "right" the shift is 81.6, which keeps the right edge at
  // 100.
  if (autoSize_ == "center") boxX_ += (boxWidth_ - w) / 2;
  if (autoSize_ == "right") boxX_ += boxWidth_ - w;
  boxWidth_ = w;
  boxHeight_ = h;
}

Rectangle TextField::ownBounds() const {
  return {boxX_, 0, boxWidth_, boxHeight_};
}

bool TextField::hitsOwnDrawing(Point local) const {
  return ownBounds().contains(local.x, local.y);
}

}  // namespace engine
