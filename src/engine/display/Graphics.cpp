/*
 * Records drawing calls as a list of commands and answers bounds and hit queries from that list.
 * Style calls change only the current state, which base() copies into each new command, so a later
 * style change leaves earlier shapes alone. The owner, if there is one, is told before the list
 * changes.
 */
#include "engine/display/Graphics.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"

namespace engine {

// Delegating sets owner_ to null first, so the assignment notifies no one and the copy stays
// without an owner.
Graphics::Graphics(const Graphics& other) : Graphics(nullptr) {
  *this = other;
}

Graphics& Graphics::operator=(const Graphics& other) {
  if (this == &other) return *this;
  changing();
  DisplayObject* owner = owner_;
  commands_ = other.commands_;
  filling_ = other.filling_;
  fillColor_ = other.fillColor_;
  fillAlpha_ = other.fillAlpha_;
  lineWidth_ = other.lineWidth_;
  lineColor_ = other.lineColor_;
  lineAlpha_ = other.lineAlpha_;
  pen_ = other.pen_;
  owner_ = owner;
  return *this;
}

void Graphics::changing() {
  if (owner_) owner_->changing();
}

void Graphics::add(const Command& c) {
  changing();
  commands_.push_back(c);
}

void Graphics::clear() {
  if (!commands_.empty()) changing();
  commands_.clear();
  filling_ = false;
  lineWidth_ = -1;
  pen_ = {};
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
  filling_ = true;
  fillColor_ = color;
  fillAlpha_ = alpha;
}

void Graphics::endFill() {
  filling_ = false;
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
  lineWidth_ = thickness;
  lineColor_ = color;
  lineAlpha_ = alpha;
}

Graphics::Command Graphics::base(Kind k) const {
  Command c{};
  c.kind = k;
  c.filled = filling_;
  c.fillColor = fillColor_;
  c.fillAlpha = fillAlpha_;
  c.lineWidth = lineWidth_;
  c.lineColor = lineColor_;
  c.lineAlpha = lineAlpha_;
  return c;
}

void Graphics::drawRect(double x, double y, double w, double h) {
  Command c = base(Kind::Rect);
  c.rect = {x, y, w, h};
  add(c);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseW,
                             double /*ellipseH*/) {
  Command c = base(Kind::RoundRect);
  c.rect = {x, y, w, h};
  c.corner = ellipseW / 2;
  add(c);
}

void Graphics::drawCircle(double x, double y, double radius) {
  drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
  Command c = base(Kind::Ellipse);
  c.rect = {x, y, w, h};
  add(c);
}

void Graphics::moveTo(double x, double y) {
  pen_ = {x, y};
}

void Graphics::lineTo(double x, double y) {
  Command c = base(Kind::Line);
  // A segment is never filled, even between beginFill and endFill, so only its stroke can be hit.
  c.filled = false;
  c.from = pen_;
  c.to = {x, y};
  // The box has no negative size whichever way the line runs: (5,2) to (1,8) gives x 1, y 2, width
  // 4, height 6.
  double l = std::min(pen_.x, x), t = std::min(pen_.y, y);
  c.rect = {l, t, std::max(pen_.x, x) - l, std::max(pen_.y, y) - t};
  add(c);
  pen_ = {x, y};
}

Rectangle Graphics::bounds() const {
  Rectangle r;
  for (auto& c : commands_) {
    Rectangle b = c.rect;
    double half = c.lineWidth > 0 ? c.lineWidth / 2 : 0;
    // Half the stroke lies outside each edge: a 10 by 0 line of width 4 becomes 14 by 4. The
    // minimum keeps a flat line without thickness from having zero size.
    b = {b.x - half, b.y - half, std::max(b.width + 2 * half, 1e-9),
         std::max(b.height + 2 * half, 1e-9)};
    r = r.united(b);
  }
  return r;
}

bool Graphics::hits(Point p) const {
  for (auto& c : commands_) {
    const Rectangle& r = c.rect;
    if (c.kind == Kind::Ellipse && c.filled) {
      double rx = r.width / 2, ry = r.height / 2;
      if (rx <= 0 || ry <= 0) continue;
      // Scaled so that the ellipse becomes a unit circle: for a 20 by 10 box at the origin, its
      // corner (0,0) gives 1 + 1 = 2, a miss.
      double dx = (p.x - (r.x + rx)) / rx, dy = (p.y - (r.y + ry)) / ry;
      if (dx * dx + dy * dy <= 1) return true;
      continue;
    }
    double half = c.lineWidth > 0 ? c.lineWidth / 2 : 0;
    if (!c.filled && c.lineWidth < 0) continue;
    if (p.x >= r.x - half && p.x <= r.right() + half && p.y >= r.y - half &&
        p.y <= r.bottom() + half)
      return true;
  }
  return false;
}

}  // namespace engine
