#include "engine/render/TextPainter.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Paint.h"
#include "platform/render/Canvas.h"

namespace engine {

namespace {
constexpr double kGutter = 2;  // the text field's inner margin
constexpr double kLineHeight = 1.2;

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Breaks a line at spaces so that each piece fits `width` (a word wider than that stands alone).
void wrapLine(std::string_view line, double width, const TextFormat& f,
              platform::FontLibrary& fonts, std::vector<std::string>& out) {
  std::string current;
  std::size_t i = 0;
  while (i <= line.size()) {
    std::size_t end = line.find(' ', i);
    if (end == std::string_view::npos) end = line.size();
    std::string_view word = line.substr(i, end - i);
    std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
    if (!current.empty() && fonts.measure(candidate, f.size, f.bold).width > width) {
      out.push_back(current);
      current = std::string(word);
    } else {
      current = std::move(candidate);
    }
    i = end + 1;
  }
  out.push_back(current);
}
}  // namespace

void paintTextField(platform::Canvas& canvas, const TextField& field, const Matrix& m,
                    double alpha) {
  const std::string& text = field.text();
  if (text.empty()) return;
  const TextFormat& f = field.defaultTextFormat();
  Rectangle box = field.ownBounds();
  if (box.isEmpty()) return;

  // Line breaks in the text always show; word wrap also breaks lines at the box's width.
  TextField::Layout& layout = field.layout();
  if (!layout.valid) {
    layout.lines.clear();
    for (auto line : splitLines(text)) {
      if (field.wordWrap())
        wrapLine(line, box.width - 2 * kGutter, f, canvas.fonts(), layout.lines);
      else
        layout.lines.emplace_back(line);
    }
    layout.valid = true;
  }
  const std::vector<std::string>& lines = layout.lines;

  double anchor = 0, x = box.x + kGutter;
  if (f.align == "center") anchor = 0.5, x = box.x + box.width / 2;
  if (f.align == "right") anchor = 1, x = box.right() - kGutter;
  platform::TextStyle style{f.size, paint::rgba(f.color, 1), f.bold};

  canvas.pushClip(paint::pixelRect(m.applyBounds(box)));
  // A field in a mirrored object (a bubble turned to face the other way)
  // still reads left to right: its box is mirrored back about its centre.
  const Matrix upright = paint::unmirrored(m, {box.x + box.width / 2, box.y + box.height / 2});
  double y = box.y + kGutter;
  for (auto& line : lines) {
    if (y >= box.bottom()) break;
    if (!line.empty())
      canvas.drawText(line, style, paint::affine(upright * Matrix::translation(x, y)), alpha,
                      anchor, 0);
    y += f.size * kLineHeight;
  }
  canvas.popClip();
}

}  // namespace engine
