#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class DisplayObject;

// Vector drawing of a Sprite or Shape: filled and stroked rectangles,
// rounded rectangles, circles, ellipses and line paths.
class Graphics {
 public:
  enum class Kind : std::uint8_t { Rect, RoundRect, Ellipse, Line };
  struct Command {
    Kind kind;
    Rectangle rect;     // shapes; for lines the segment's bounding box
    Point from, to;     // lines
    double corner = 0;  // round rectangles
    bool filled = false;
    std::uint32_t fillColor = 0;
    double fillAlpha = 1;
    double lineWidth = -1;  // < 0: no stroke
    std::uint32_t lineColor = 0;
    double lineAlpha = 1;
  };

  // `owner` is the object that draws these graphics; it hears of every change.
  explicit Graphics(DisplayObject* owner = nullptr) : owner_(owner) {}
  // A copy draws the same commands for no owner; assigning keeps the owner.
  Graphics(const Graphics& other);
  Graphics& operator=(const Graphics& other);

  void clear();
  void beginFill(std::uint32_t color, double alpha = 1);
  void endFill();
  void lineStyle(double thickness = -1, std::uint32_t color = 0, double alpha = 1);
  void drawRect(double x, double y, double w, double h);
  void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH = -1);
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double w, double h);
  void moveTo(double x, double y);
  void lineTo(double x, double y);

  const std::vector<Command>& commands() const { return commands_; }
  bool empty() const { return commands_.empty(); }
  Rectangle bounds() const;
  // A point hits a filled shape (by its geometry) or a stroke (by its box).
  bool hits(Point p) const;

 private:
  Command base(Kind k) const;
  void add(const Command& c);
  void changing();
  DisplayObject* owner_ = nullptr;
  std::vector<Command> commands_;
  bool filling_ = false;
  std::uint32_t fillColor_ = 0;
  double fillAlpha_ = 1;
  double lineWidth_ = -1;
  std::uint32_t lineColor_ = 0;
  double lineAlpha_ = 1;
  Point pen_;
};

}  // namespace engine
