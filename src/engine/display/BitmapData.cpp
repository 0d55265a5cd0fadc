/*
 * Keeps a picture as one row-by-row array of ARGB values and edits it in place. Edits clip to the
 * bitmap, force full alpha when it is opaque, then end in touched(), which raises the version and
 * notifies the viewers. draw() takes a detour: the pixels go into a canvas, a Renderer paints over
 * them, and the result is read back. decode() and clone() fill a new bitmap directly, without
 * touched(), so it starts at version 1.
 */
#include "engine/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/display/DisplayObject.h"
#include "engine/render/Renderer.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"

namespace engine {

namespace {
constexpr int kMaxSide = 8191;
constexpr long long kMaxPixels = 16777215;

// Halves round up on both sides of zero: 2.5 gives 3 and -2.5 gives -2.
int toPixel(double v) {
  return static_cast<int>(std::floor(v + 0.5));
}

// Both limits are needed: 4096 x 4096 passes the side check but has 16,777,216 pixels, one too
// many.
bool validSize(int w, int h) {
  return w >= 1 && h >= 1 && w <= kMaxSide && h <= kMaxSide &&
         static_cast<long long>(w) * h <= kMaxPixels;
}
}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent) {
  // Checked before the allocation, so a negative side is never cast to a huge size_t.
  if (!validSize(width, height))
    throw std::invalid_argument("ArgumentError: invalid bitmap size " + std::to_string(width) +
                                "x" + std::to_string(height));
  if (!transparent_) fillColor |= 0xFF000000u;
  pixels_.assign(static_cast<std::size_t>(width) * height, fillColor);
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (!transparent_) argb |= 0xFF000000u;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = argb;
  touched();
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
  if (!transparent_) argb |= 0xFF000000u;
  // The edges are rounded, not the size: x 0.4 with width 1.2 ends at 1.6 and covers columns 0 and
  // 1. Rectangles that share an edge thus neither overlap nor leave a gap.
  int x0 = std::max(0, toPixel(r.x)), y0 = std::max(0, toPixel(r.y));
  int x1 = std::min(width_, toPixel(r.right())), y1 = std::min(height_, toPixel(r.bottom()));
  if (x1 <= x0 || y1 <= y0) return;
  for (int y = y0; y < y1; ++y) {
    auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
    std::fill(row + x0, row + x1, argb);
  }
  touched();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect,
                            const Point& destPoint) {
  int sx = toPixel(sourceRect.x), sy = toPixel(sourceRect.y);
  int w = toPixel(sourceRect.right()) - sx, h = toPixel(sourceRect.bottom()) - sy;
  int dx = toPixel(destPoint.x), dy = toPixel(destPoint.y);
  // Clip against the source, then the destination.
  if (sx < 0) w += sx, dx -= sx, sx = 0;
  // What is cut off the top of the source also moves the destination down: sy -3, h 10, dy 5
  // becomes sy 0, h 7, dy 8. sy must be zeroed last, as the other two use it.
  if (sy < 0) h += sy, dy -= sy, sy = 0;
  w = std::min(w, source.width_ - sx), h = std::min(h, source.height_ - sy);
  // sx grows by what w loses, so the source's right edge stays put and the clip above still holds.
  if (dx < 0) w += dx, sx -= dx, dx = 0;
  if (dy < 0) h += dy, sy -= dy, dy = 0;
  w = std::min(w, width_ - dx), h = std::min(h, height_ - dy);
  if (w <= 0 || h <= 0) return;
  // Copying within one bitmap reads from a snapshot so overlapping areas come out right.
  std::vector<std::uint32_t> snapshot;
  const std::vector<std::uint32_t>* from = &source.pixels_;
  if (&source == this) {
    snapshot = pixels_;
    from = &snapshot;
  }
  for (int y = 0; y < h; ++y) {
    auto src = from->begin() + static_cast<std::ptrdiff_t>(sy + y) * source.width_ + sx;
    auto dst = pixels_.begin() + static_cast<std::ptrdiff_t>(dy + y) * width_ + dx;
    std::copy(src, src + w, dst);
    if (!transparent_)
      for (int x = 0; x < w; ++x) dst[x] |= 0xFF000000u;
  }
  touched();
}

void BitmapData::draw(const DisplayObject& source, const std::optional<Matrix>& matrix,
                      const std::optional<Rectangle>& clipRect, bool smoothing) {
  platform::Canvas canvas(width_, height_);
  // Without a canvas the pixels and the version stay as they were.
  if (!canvas.valid()) return;
  canvas.writePixels(pixels_);
  if (clipRect) {
    int x0 = toPixel(clipRect->x), y0 = toPixel(clipRect->y);
    canvas.pushClip({x0, y0, toPixel(clipRect->right()) - x0, toPixel(clipRect->bottom()) - y0});
  }
  Renderer renderer(canvas);
  renderer.setSmoothing(smoothing);
  renderer.render(source, matrix.value_or(Matrix{}));
  pixels_ = canvas.readPixels();
  if (!transparent_)
    for (auto& p : pixels_) p |= 0xFF000000u;
  touched();
}

void BitmapData::addViewer(DisplayObject* viewer) {
  viewers_.list.push_back(viewer);
}

void BitmapData::removeViewer(DisplayObject* viewer) {
  auto& list = viewers_.list;
  auto it = std::find(list.begin(), list.end(), viewer);
  if (it != list.end()) list.erase(it);
}

// Viewers must not join or leave from within changing(), as the loop walks the live list.
void BitmapData::touched() {
  ++version_;
  // The pixels keep their size, so the area recorded after the change is the one drawn before.
  for (DisplayObject* v : viewers_.list) v->changing();
}

std::vector<std::uint8_t> BitmapData::encodePng(std::string* error) const {
  platform::Image image(width_, height_);
  image.pixels() = pixels_;
  return image.encodePng(error);
}

std::shared_ptr<BitmapData> BitmapData::decode(const std::vector<std::uint8_t>& bytes,
                                               std::string* error) {
  auto image = platform::Image::decode(bytes.data(), bytes.size(), {kMaxSide, kMaxPixels}, error);
  if (!image) return nullptr;
  // The constructor would throw on a bad size; checking first turns that into null and an error
  // text.
  if (!validSize(image->width(), image->height())) {
    if (error)
      *error = "image too large for a bitmap: " + std::to_string(image->width()) + "x" +
               std::to_string(image->height());
    return nullptr;
  }
  auto out = std::make_shared<BitmapData>(image->width(), image->height(), true, 0);
  out->pixels_ = std::move(image->pixels());
  return out;
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
  auto out = std::make_shared<BitmapData>(width_, height_, transparent_, 0);
  out->pixels_ = pixels_;
  return out;
}

}  // namespace engine
