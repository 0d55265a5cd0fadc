#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Coverage.h"
#include "platform/render/Fonts.h"
#include "platform/render/Image.h"
#include "platform/render/Types.h"

namespace platform {

// Pixels to draw: 0xAARRGGBB words, row by row. The canvas keeps a texture of
// them while `life` lives and `version` stays the same; a source without an
// id is uploaded afresh on every draw.
struct PixelSource {
  const std::uint32_t* argb = nullptr;
  int width = 0;
  int height = 0;
  const void* id = nullptr;
  std::weak_ptr<const void> life = {};
  std::uint64_t version = 0;
};

struct TextStyle {
  double size = 12;  // pixels, before the transform
  Rgba color = {};
  bool bold = false;
};

// An offscreen RGBA target drawn by a software renderer; needs no window.
// Colours blend over what is there (source-over with straight alpha).
class Canvas {
 public:
  // `fonts` may be shared between canvases; a canvas without one makes its own.
  Canvas(int width, int height, std::shared_ptr<FontLibrary> fonts = nullptr);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // False when the target could not be made (error() says why); drawing then does nothing.
  bool valid() const;
  const std::string& error() const;
  int width() const { return width_; }
  int height() const { return height_; }
  FontLibrary& fonts();
  const std::shared_ptr<FontLibrary>& sharedFonts();

  // Sets every pixel, ignoring the clip.
  void clear(Rgba color);
  // Axis-aligned rectangle; edges round to whole pixels.
  void fillRect(double x, double y, double w, double h, Rgba color);
  // A one-pixel outline just inside the rectangle (edges round as fillRect's).
  void strokeRect(double x, double y, double w, double h, Rgba color);
  // Triangles with a colour per corner: `count` vertices taken three at a
  // time, or `indexCount` indices into them.
  void fillTriangles(const CanvasVertex* vertices, int count, const int* indices = nullptr,
                     int indexCount = 0);
  // Draws the pixels through `toCanvas` (source pixel coordinates to canvas),
  // scaled, rotated or mirrored, with an opacity.
  void drawImage(const PixelSource& source, const Affine& toCanvas, double alpha = 1,
                 bool smooth = false);
  // Draws one line of UTF-8 text through `toCanvas`; the point (anchorX * width,
  // anchorY * height) of the text's box lands on the transform's origin.
  // Returns the box size in text units (before the transform).
  TextSize drawText(std::string_view utf8, const TextStyle& style, const Affine& toCanvas,
                    double alpha = 1, double anchorX = 0, double anchorY = 0);

  // Clips drawing to `r` within the current clip, until the matching popClip.
  void pushClip(PixelRect r);
  void popClip();
  PixelRect clip() const;
  bool clipEmpty() const { return clip().empty(); }
  // Until the matching popMask, what is drawn within the current clip shows
  // only on the pixels `mask` covers: the others get back what they held
  // here. `mask` is made over the current clip (or more).
  void pushMask(Coverage& mask);
  void popMask();
  // Areas that an opaque drawing still to come covers: fills may leave
  // their pixels as they are. Until the next call (an empty list clears them).
  void setCoveredAreas(std::span<const PixelRect> areas);
  // While set, only `area` is drawn, with exactly the pixels a whole frame
  // has there: what is drawn clips to it as to a clip beneath every other.
  // Set and cleared with no clip pushed.
  void setRepaintArea(std::optional<PixelRect> area);

  // The target's own pixels, 0xAARRGGBB, `stride` words per row; valid until
  // the next drawing call. For handing a frame to a window without a copy.
  struct PixelView {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
  };
  PixelView view();
  // The whole target, 0xAARRGGBB row by row (width * height words).
  std::vector<std::uint32_t> readPixels();
  void writePixels(const std::vector<std::uint32_t>& argb);
  std::uint32_t pixel(int x, int y);
  Image toImage();

 private:
  struct Impl;
  int width_;
  int height_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
