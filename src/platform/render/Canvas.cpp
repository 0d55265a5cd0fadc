#include "platform/render/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "platform/render/Blend.h"
#include "platform/render/TtfApi.h"

namespace platform {

namespace {

struct TextureFree {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureFree>;
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;
struct RendererFree {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

constexpr std::size_t kTextCacheLimit = 1024;
constexpr double kEps = 1e-9;
// The widest or tallest line of text the canvas renders, in pixels.
constexpr int kMaxTextPixels = 16384;

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}
bool inside(const PixelRect& a, const PixelRect& outer) {
  return a.x >= outer.x && a.y >= outer.y && a.x + a.w <= outer.x + outer.w &&
         a.y + a.h <= outer.y + outer.h;
}

bool near(double a, double b) {
  return std::abs(a - b) < 1e-6;
}

}  // namespace

struct Canvas::Impl {
  SurfacePtr surface;
  std::unique_ptr<SDL_Renderer, RendererFree> renderer;
  std::shared_ptr<FontLibrary> fonts;
  std::string error;
  int width = 0, height = 0;
  std::vector<PixelRect> clips;     // in force: each within the repaint area
  std::vector<PixelRect> contents;  // the same clips without the repaint area
  std::optional<PixelRect> area;    // the repaint area, while part of a frame is drawn
  std::vector<PixelRect> covered;   // what fills may leave
  std::vector<PixelRect> holeScratch;
  std::vector<int> edgeScratch;
  std::vector<std::pair<int, int>> runScratch;
  std::vector<SDL_Vertex> vertexScratch;
  std::vector<std::uint32_t> pixelScratch;
  // The pixels each pushed mask gives back, innermost last; kept between
  // frames so that their buffers are reused.
  struct MaskLayer {
    std::vector<Coverage::Run> gaps;  // the pixels outside the mask
    std::vector<std::uint32_t> saved;
  };
  std::vector<MaskLayer> masks;
  std::size_t maskDepth = 0;

  struct TextEntry {
    // The rendered line, white with its coverage as alpha, and where that is
    // not clear; the texture is made from it when the renderer must copy it.
    std::vector<std::uint32_t> argb;
    std::vector<blend::Span> spans;
    // The texels through the colour and opacity last drawn with.
    std::vector<std::uint32_t> tinted;
    std::optional<Rgba> tint;
    TexturePtr texture;
    int w = 0, h = 0;
    std::uint64_t lastUse = 0;
  };
  std::unordered_map<std::string, TextEntry> texts;
  std::uint64_t useCounter = 0;
  std::string keyScratch;

  struct ImageEntry {
    std::weak_ptr<const void> life;
    std::uint64_t version = 0;
    TexturePtr texture;
    int w = 0, h = 0;
  };
  std::unordered_map<const void*, ImageEntry> images;

  void setBlend(bool opaque) {
    SDL_SetRenderDrawBlendMode(renderer.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  void setClip(const std::optional<PixelRect>& c) {
    if (!c) {
      SDL_RenderSetClipRect(renderer.get(), nullptr);
      return;
    }
    SDL_Rect r{c->x, c->y, std::max(0, c->w), std::max(0, c->h)};
    SDL_RenderSetClipRect(renderer.get(), &r);
  }
  std::optional<PixelRect> clipInForce() const {
    if (!clips.empty()) return clips.back();
    return area;
  }
  void applyClip() { setClip(clipInForce()); }
  bool clipped() const {
    auto c = clipInForce();
    return c && c->empty();
  }
  void copyScaled(SDL_Texture* tex, const SDL_Rect* src, const SDL_Rect& dst);
  // Copies the texels of a texture of tw x th whose upright copy would cover
  // [x0, x1) x [y0, y1), a copy far larger than the canvas: only the texels
  // that land on it are copied, within its bounds.
  // The rotated copy of a texture far larger than the canvas: only the
  // texels that land on it, turned by theta and scaled by sx and sy.
  void copyRotatedCut(SDL_Texture* tex, int tw, int th, const Affine& m, double sx, double sy,
                      double theta);
  void copyCut(SDL_Texture* tex, int tw, int th, double x0, double y0, double x1, double y1);

  void evictTexts() {
    if (texts.size() <= kTextCacheLimit) return;
    // Drop the older half.
    std::vector<std::uint64_t> uses;
    uses.reserve(texts.size());
    for (auto& [k, e] : texts) uses.push_back(e.lastUse);
    std::nth_element(uses.begin(), uses.begin() + uses.size() / 2, uses.end());
    std::uint64_t cut = uses[uses.size() / 2];
    std::erase_if(texts, [&](auto& kv) { return kv.second.lastUse < cut; });
  }
  void purgeImages() {
    std::erase_if(images, [](auto& kv) { return kv.second.life.expired(); });
  }

  // Sets or blends the pixels of [x0, x1) x [y0, y1) within the clip, but
  // for those in the covered areas.
  void fill(long x0, long y0, long x1, long y1, Rgba c);
  void fillRows(int x0, int y0, int x1, int y1, Rgba c);
  // The parts of `r` outside the covered areas that cut it, in bands of rows.
  void fillAround(const PixelRect& r, Rgba c);
  // The texture of a line of text, made when first needed.
  SDL_Texture* textureOf(TextEntry& e);
  // Copies a line of text upright and unscaled with its top left at (x, y),
  // through the colour and opacity of `mod`.
  void copyText(TextEntry& e, int x, int y, Rgba mod);
  // Draws a texture of tw x th pixels through m (texture pixels to canvas).
  void drawTexture(SDL_Texture* tex, int tw, int th, const Affine& m, double alpha, Rgba mod,
                   bool smooth);
};

Canvas::Canvas(int width, int height, std::shared_ptr<FontLibrary> fonts)
    : width_(std::max(1, width)), height_(std::max(1, height)), impl_(std::make_unique<Impl>()) {
  impl_->width = width_;
  impl_->height = height_;
  impl_->fonts = std::move(fonts);
  impl_->surface.reset(
      SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!impl_->surface) {
    impl_->error = std::string("cannot create a ") + std::to_string(width_) + "x" +
                   std::to_string(height_) + " canvas: " + SDL_GetError();
    return;
  }
  impl_->renderer.reset(SDL_CreateSoftwareRenderer(impl_->surface.get()));
  if (!impl_->renderer) {
    impl_->error = std::string("cannot create a software renderer: ") + SDL_GetError();
    return;
  }
  SDL_SetRenderDrawBlendMode(impl_->renderer.get(), SDL_BLENDMODE_BLEND);
}

Canvas::~Canvas() {
  // Textures belong to the renderer: destroy them first.
  impl_->texts.clear();
  impl_->images.clear();
  impl_->renderer.reset();
  impl_->surface.reset();
}

bool Canvas::valid() const {
  return impl_->renderer != nullptr;
}
const std::string& Canvas::error() const {
  return impl_->error;
}

FontLibrary& Canvas::fonts() {
  return *sharedFonts();
}

const std::shared_ptr<FontLibrary>& Canvas::sharedFonts() {
  if (!impl_->fonts) impl_->fonts = std::make_shared<FontLibrary>();
  return impl_->fonts;
}

void Canvas::clear(Rgba c) {
  if (!valid()) return;
  SDL_Renderer* r = impl_->renderer.get();
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderClear(r);
}

void Canvas::fillRect(double x, double y, double w, double h, Rgba c) {
  if (!valid() || c.a == 0 || w <= 0 || h <= 0 || impl_->clipped()) return;
  impl_->fill(std::lround(x), std::lround(y), std::lround(x + w), std::lround(y + h), c);
}

// The pixels are set or blended here, exactly as the software renderer's
// rectangle fill does, but through the cache and a loop the compiler can
// widen: its own opaque fill streams past the cache, which costs more than
// it saves on the small areas a frame repaints.
void Canvas::Impl::fill(long x0, long y0, long x1, long y1, Rgba c) {
  const std::optional<PixelRect> in = clipInForce();
  const PixelRect cl = in ? *in : PixelRect{0, 0, width, height};
  const long fx0 = std::max({x0, long{cl.x}, 0L}), fy0 = std::max({y0, long{cl.y}, 0L});
  const long fx1 = std::min({x1, long{cl.x} + cl.w, long{width}});
  const long fy1 = std::min({y1, long{cl.y} + cl.h, long{height}});
  if (fx1 <= fx0 || fy1 <= fy0) return;
  SDL_RenderFlush(renderer.get());
  const PixelRect r{static_cast<int>(fx0), static_cast<int>(fy0), static_cast<int>(fx1 - fx0),
                    static_cast<int>(fy1 - fy0)};
  if (covered.empty())
    fillRows(r.x, r.y, r.x + r.w, r.y + r.h, c);
  else
    fillAround(r, c);
}

void Canvas::Impl::fillRows(int x0, int y0, int x1, int y1, Rgba c) {
  SDL_Surface* s = surface.get();
  auto* first = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                 static_cast<std::size_t>(y0) * s->pitch) +
                x0;
  blend::fill(first, static_cast<std::size_t>(s->pitch) / 4, x1 - x0, y1 - y0, c);
}

void Canvas::Impl::fillAround(const PixelRect& r, Rgba c) {
  auto& holes = holeScratch;
  holes.clear();
  for (const PixelRect& a : covered)
    if (PixelRect h = intersect(a, r); !h.empty()) holes.push_back(h);
  // Bands of rows between the holes' top and bottom edges: across each, the
  // same holes cut the same columns.
  auto& edges = edgeScratch;
  edges.assign({r.y, r.y + r.h});
  for (const PixelRect& h : holes) edges.insert(edges.end(), {h.y, h.y + h.h});
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  auto& runs = runScratch;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const int top = edges[i], bottom = edges[i + 1];
    runs.clear();
    for (const PixelRect& h : holes)
      if (h.y <= top && h.y + h.h >= bottom) runs.emplace_back(h.x, h.x + h.w);
    std::sort(runs.begin(), runs.end());
    int x = r.x;
    for (auto [from, to] : runs) {
      if (from > x) fillRows(x, top, from, bottom, c);
      x = std::max(x, to);
    }
    if (x < r.x + r.w) fillRows(x, top, r.x + r.w, bottom, c);
  }
}

void Canvas::strokeRect(double x, double y, double w, double h, Rgba c) {
  if (!valid() || c.a == 0 || !(w > 0) || !(h > 0) || std::isnan(x) || std::isnan(y) ||
      impl_->clipped())
    return;
  // An edge far off the canvas is drawn just outside it, where it shows as
  // little, so no coordinate overflows on the way to whole pixels.
  auto pixel = [](double v, int side) {
    return static_cast<long>(std::lround(std::clamp(v, -2.0, side + 2.0)));
  };
  const long x0 = pixel(x, width_), y0 = pixel(y, height_);
  const long x1 = pixel(x + w, width_), y1 = pixel(y + h, height_);
  if (x1 <= x0 || y1 <= y0) return;
  // The top and bottom rows whole, then the two sides between them.
  impl_->fill(x0, y0, x1, y0 + 1, c);
  if (y1 - y0 >= 2) impl_->fill(x0, y1 - 1, x1, y1, c);
  if (y1 - y0 > 2) {
    impl_->fill(x0, y0 + 1, x0 + 1, y1 - 1, c);
    impl_->fill(x1 - 1, y0 + 1, x1, y1 - 1, c);
  }
}

void Canvas::fillTriangles(const CanvasVertex* v, int count, const int* indices, int indexCount) {
  if (!valid() || count < 3 || impl_->clipped()) return;
  auto& sv = impl_->vertexScratch;
  sv.resize(static_cast<std::size_t>(count));
  bool opaque = true, visible = false;
  for (int i = 0; i < count; ++i) {
    sv[i].position = {v[i].x, v[i].y};
    sv[i].color = {v[i].color.r, v[i].color.g, v[i].color.b, v[i].color.a};
    sv[i].tex_coord = {0, 0};
    opaque = opaque && v[i].color.a == 255;
    visible = visible || v[i].color.a != 0;
  }
  if (!visible) return;
  impl_->setBlend(opaque);
  SDL_RenderGeometry(impl_->renderer.get(), nullptr, sv.data(), count, indices,
                     indices ? indexCount : 0);
}

void Canvas::Impl::drawTexture(SDL_Texture* tex, int tw, int th, const Affine& m, double alpha,
                               Rgba mod, bool smooth) {
  SDL_Renderer* r = renderer.get();
  Uint8 a = static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
  if (a == 0) return;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(tex, a);
  SDL_SetTextureColorMod(tex, mod.r, mod.g, mod.b);
  SDL_SetTextureScaleMode(tex, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  if (std::abs(m.b) < kEps && std::abs(m.c) < kEps && m.a > 0 && m.d > 0) {
    // Upright: a plain (possibly scaled) copy.
    double right = m.tx + tw * m.a, bottom = m.ty + th * m.d;
    if (right - m.tx > width || bottom - m.ty > height)
      return copyCut(tex, tw, th, m.tx, m.ty, right, bottom);
    long x0 = std::lround(m.tx), y0 = std::lround(m.ty);
    long x1 = std::lround(right), y1 = std::lround(bottom);
    if (near(m.a, 1) && near(m.d, 1)) x1 = x0 + tw, y1 = y0 + th;
    if (x1 <= x0 || y1 <= y0) return;
    SDL_Rect dst{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                 static_cast<int>(y1 - y0)};
    if (dst.w != tw || dst.h != th)
      copyScaled(tex, nullptr, dst);
    else
      SDL_RenderCopy(r, tex, nullptr, &dst);
    return;
  }
  double sx = std::hypot(m.a, m.b);
  if (sx > kEps && std::abs(m.a * m.c + m.b * m.d) < 1e-6 * sx * sx + kEps) {
    // Rotation and scale without skew: a rotated copy, flipped when mirrored.
    double theta = std::atan2(m.b, m.a);
    double cs = std::cos(theta), sn = std::sin(theta);
    double sy = -m.c * sn + m.d * cs;  // signed: negative means mirrored
    double W = tw * sx, H = th * std::abs(sy);
    if (W < 0.5 || H < 0.5) return;
    // The rotated copy goes through a scaled picture of what it copies: of
    // one far larger than the canvas, only the texels that land on it.
    if (W > 2.0 * width || H > 2.0 * height) return copyRotatedCut(tex, tw, th, m, sx, sy, theta);
    SDL_FRect dst{static_cast<float>(m.tx), static_cast<float>(sy < 0 ? m.ty - H : m.ty),
                  static_cast<float>(W), static_cast<float>(H)};
    SDL_FPoint centre{0, static_cast<float>(sy < 0 ? H : 0)};
    SDL_RenderCopyExF(r, tex, nullptr, &dst, theta * 180.0 / M_PI, &centre,
                      sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    return;
  }
  // Skewed: two textured triangles.
  auto at = [&](double u, double v) {
    return SDL_FPoint{static_cast<float>(m.a * u + m.c * v + m.tx),
                      static_cast<float>(m.b * u + m.d * v + m.ty)};
  };
  SDL_Color col{255, 255, 255, 255};
  SDL_Vertex q[4] = {{at(0, 0), col, {0, 0}},
                     {at(tw, 0), col, {1, 0}},
                     {at(tw, th), col, {1, 1}},
                     {at(0, th), col, {0, 1}}};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, tex, q, 4, idx, 6);
}

void Canvas::Impl::copyRotatedCut(SDL_Texture* tex, int tw, int th, const Affine& m, double sx,
                                  double sy, double theta) {
  // A texel wider than this would make the scaled picture of even the cut
  // part huge; a mirrored copy is flipped about its whole height. Neither
  // is drawn so far past the canvas.
  constexpr double kMaxTexel = 64;
  if (sx > kMaxTexel || sy > kMaxTexel || sy <= 0) return;
  // The texels under the canvas: its corners taken back into the texture.
  double det = m.a * m.d - m.b * m.c;
  double u0 = tw, v0 = th, u1 = 0, v1 = 0;
  for (double X : {0.0, static_cast<double>(width)}) {
    for (double Y : {0.0, static_cast<double>(height)}) {
      double u = (m.d * (X - m.tx) - m.c * (Y - m.ty)) / det;
      double v = (-m.b * (X - m.tx) + m.a * (Y - m.ty)) / det;
      u0 = std::min(u0, u), v0 = std::min(v0, v), u1 = std::max(u1, u), v1 = std::max(v1, v);
    }
  }
  int iu0 = static_cast<int>(std::clamp(std::floor(u0), 0.0, static_cast<double>(tw)));
  int iv0 = static_cast<int>(std::clamp(std::floor(v0), 0.0, static_cast<double>(th)));
  int iu1 = static_cast<int>(std::clamp(std::ceil(u1), 0.0, static_cast<double>(tw)));
  int iv1 = static_cast<int>(std::clamp(std::ceil(v1), 0.0, static_cast<double>(th)));
  if (iu1 <= iu0 || iv1 <= iv0) return;
  SDL_Rect src{iu0, iv0, iu1 - iu0, iv1 - iv0};
  // The cut's corner lands where that texel does; the copy turns about it.
  SDL_FRect dst{static_cast<float>(m.a * iu0 + m.c * iv0 + m.tx),
                static_cast<float>(m.b * iu0 + m.d * iv0 + m.ty), static_cast<float>(src.w * sx),
                static_cast<float>(src.h * sy)};
  SDL_FPoint centre{0, 0};
  SDL_RenderCopyExF(renderer.get(), tex, &src, &dst, theta * 180.0 / M_PI, &centre, SDL_FLIP_NONE);
}

void Canvas::Impl::copyCut(SDL_Texture* tex, int tw, int th, double x0, double y0, double x1,
                           double y1) {
  double vx0 = std::max(x0, 0.0), vy0 = std::max(y0, 0.0);
  double vx1 = std::min(x1, static_cast<double>(width)),
         vy1 = std::min(y1, static_cast<double>(height));
  if (!(vx1 > vx0 && vy1 > vy0)) return;
  // The texels under the visible part, and where they land, cut to the canvas.
  double sx = (x1 - x0) / tw, sy = (y1 - y0) / th;
  int u0 = std::clamp(static_cast<int>(std::floor((vx0 - x0) / sx)), 0, tw - 1);
  int v0 = std::clamp(static_cast<int>(std::floor((vy0 - y0) / sy)), 0, th - 1);
  int u1 = std::clamp(static_cast<int>(std::ceil((vx1 - x0) / sx)), u0 + 1, tw);
  int v1 = std::clamp(static_cast<int>(std::ceil((vy1 - y0) / sy)), v0 + 1, th);
  auto cut = [](double v, int side) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0, static_cast<double>(side))));
  };
  int dx0 = cut(x0 + u0 * sx, width), dx1 = cut(x0 + u1 * sx, width);
  int dy0 = cut(y0 + v0 * sy, height), dy1 = cut(y0 + v1 * sy, height);
  if (dx1 <= dx0 || dy1 <= dy0) return;
  SDL_Rect src{u0, v0, u1 - u0, v1 - v0};
  copyScaled(tex, &src, SDL_Rect{dx0, dy0, dx1 - dx0, dy1 - dy0});
}

// A scaled copy samples the texture by where its clip cuts it. While part of
// a frame is repainted, the copy is clipped as in a whole frame (by the clips
// pushed) and the pixels it changed outside the repaint area are put back,
// so the area gets exactly the pixels a whole frame has there.
void Canvas::Impl::copyScaled(SDL_Texture* tex, const SDL_Rect* src, const SDL_Rect& dst) {
  SDL_Renderer* r = renderer.get();
  const PixelRect whole{0, 0, width, height};
  const PixelRect content = contents.empty() ? whole : contents.back();
  const PixelRect touched = intersect(intersect({dst.x, dst.y, dst.w, dst.h}, content), whole);
  if (!area || touched.empty() || inside(touched, *area)) {
    SDL_RenderCopy(r, tex, src, &dst);
    return;
  }
  SDL_RenderFlush(r);
  SDL_Surface* s = surface.get();
  auto row = [&](int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                            static_cast<std::size_t>(y) * s->pitch);
  };
  const std::size_t w = static_cast<std::size_t>(touched.w);
  pixelScratch.resize(w * static_cast<std::size_t>(touched.h));
  for (int y = 0; y < touched.h; ++y)
    std::memcpy(&pixelScratch[y * w], row(touched.y + y) + touched.x, w * 4);
  setClip(contents.empty() ? std::nullopt : std::optional<PixelRect>(content));
  SDL_RenderCopy(r, tex, src, &dst);
  SDL_RenderFlush(r);
  const PixelRect keep = intersect(touched, *area);
  for (int y = 0; y < touched.h; ++y) {
    std::uint32_t* to = row(touched.y + y) + touched.x;
    const std::uint32_t* from = &pixelScratch[y * w];
    const int py = touched.y + y;
    if (keep.empty() || py < keep.y || py >= keep.y + keep.h) {
      std::memcpy(to, from, w * 4);
      continue;
    }
    const int left = keep.x - touched.x, right = keep.x + keep.w - touched.x;
    std::memcpy(to, from, static_cast<std::size_t>(left) * 4);
    std::memcpy(to + right, from + right, (w - static_cast<std::size_t>(right)) * 4);
  }
  applyClip();
}

void Canvas::drawImage(const PixelSource& src, const Affine& m, double alpha, bool smooth) {
  if (!valid() || !src.argb || src.width <= 0 || src.height <= 0 || alpha <= 0 || impl_->clipped())
    return;
  SDL_Renderer* r = impl_->renderer.get();
  SDL_Texture* tex = nullptr;
  TexturePtr once;
  auto upload = [&]() -> TexturePtr {
    TexturePtr t(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, src.width,
                                   src.height));
    if (t) SDL_UpdateTexture(t.get(), nullptr, src.argb, src.width * 4);
    return t;
  };
  if (src.id && !src.life.expired()) {
    auto& e = impl_->images[src.id];
    bool sameOwner = !e.life.owner_before(src.life) && !src.life.owner_before(e.life);
    if (!e.texture || !sameOwner || e.life.expired() || e.version != src.version ||
        e.w != src.width || e.h != src.height) {
      if (impl_->images.size() > 64) impl_->purgeImages();
      auto& fresh = impl_->images[src.id];
      fresh.texture = upload();
      fresh.life = src.life;
      fresh.version = src.version;
      fresh.w = src.width;
      fresh.h = src.height;
      tex = fresh.texture.get();
    } else {
      tex = e.texture.get();
    }
  } else {
    once = upload();
    tex = once.get();
  }
  if (!tex) return;
  impl_->drawTexture(tex, src.width, src.height, m, alpha, Rgba{255, 255, 255, 255}, smooth);
}

TextSize Canvas::drawText(std::string_view utf8, const TextStyle& style, const Affine& m,
                          double alpha, double anchorX, double anchorY) {
  if (!valid() || utf8.empty() || style.size <= 0) return {};
  double scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
  if (scale < kEps) return {};
  // Clamped as a double first: a huge size must not overflow the conversion.
  int px = static_cast<int>(std::lround(std::clamp(style.size * scale, 1.0, 512.0)));
  FontLibrary& lib = fonts();
  FontLibrary::Face face = lib.faceFor(utf8, style.bold);

  auto& key = impl_->keyScratch;
  key.assign(utf8);
  key.push_back('\0');
  key.push_back(static_cast<char>('0' + static_cast<int>(face)));
  key.append(std::to_string(px));
  auto it = impl_->texts.find(key);
  if (it == impl_->texts.end()) {
    Impl::TextEntry entry;
    auto* font = static_cast<TTF_Font*>(lib.font(face, px));
    std::string text(utf8);
    // A line longer than any texture can hold is measured first and not
    // rendered, so a long text cannot ask for gigabytes of pixels.
    int tw = 0, th = 0;
    if (font && (lib.api()->TTF_SizeUTF8(font, text.c_str(), &tw, &th) != 0 ||
                 tw > kMaxTextPixels || th > kMaxTextPixels))
      font = nullptr;
    if (font) {
      SurfacePtr s(
          lib.api()->TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
      SurfacePtr argb;
      if (s) argb.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
      if (argb && SDL_LockSurface(argb.get()) == 0) {
        entry.w = argb->w;
        entry.h = argb->h;
        entry.argb.resize(static_cast<std::size_t>(entry.w) * entry.h);
        for (int y = 0; y < entry.h; ++y)
          std::memcpy(&entry.argb[static_cast<std::size_t>(y) * entry.w],
                      static_cast<const std::uint8_t*>(argb->pixels) +
                          static_cast<std::size_t>(y) * argb->pitch,
                      static_cast<std::size_t>(entry.w) * 4);
        SDL_UnlockSurface(argb.get());
        entry.spans = blend::opaqueSpans(entry.argb.data(), entry.w, entry.h);
      }
    }
    impl_->evictTexts();
    it = impl_->texts.emplace(key, std::move(entry)).first;
  }
  Impl::TextEntry& e = it->second;
  e.lastUse = ++impl_->useCounter;
  // The texture is rendered at the drawn size: px texture pixels per em.
  double unit = style.size / px;  // text units per texture pixel
  TextSize size{e.w * unit, e.h * unit};
  if (e.argb.empty() || impl_->clipped() || alpha <= 0) return size;
  // Texture pixels -> text units (shifted by the anchor) -> canvas.
  double ox = -anchorX * size.width, oy = -anchorY * size.height;
  Affine t{m.a * unit,
           m.b * unit,
           m.c * unit,
           m.d * unit,
           m.a * ox + m.c * oy + m.tx,
           m.b * ox + m.d * oy + m.ty};
  bool upright = std::abs(t.b) < kEps && std::abs(t.c) < kEps;
  bool unscaled = upright && near(t.a, 1) && near(t.d, 1);
  const Rgba mod{style.color.r, style.color.g, style.color.b,
                 static_cast<std::uint8_t>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5)};
  // Tinted or translucent text, upright and unscaled, is blended here, as
  // the renderer would copy it; the renderer copies the rest.
  const bool tinted = (mod.r & mod.g & mod.b) != 0xFF || mod.a != 0xFF;
  // (The test for size is the one drawTexture makes before a plain copy.)
  if (unscaled && tinted && t.a > 0 && t.d > 0 && (t.tx + e.w * t.a) - t.tx <= width_ &&
      (t.ty + e.h * t.d) - t.ty <= height_) {
    // Far off the canvas (or not a number) draws nothing.
    constexpr double kFar = 1 << 20;
    if (mod.a != 0 && std::abs(t.tx) < kFar && std::abs(t.ty) < kFar)
      impl_->copyText(e, static_cast<int>(std::lround(t.tx)), static_cast<int>(std::lround(t.ty)),
                      mod);
    return size;
  }
  if (SDL_Texture* tex = impl_->textureOf(e))
    impl_->drawTexture(tex, e.w, e.h, t, alpha, style.color, !unscaled);
  return size;
}

SDL_Texture* Canvas::Impl::textureOf(TextEntry& e) {
  if (e.texture || e.argb.empty()) return e.texture.get();
  e.texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STATIC, e.w, e.h));
  if (!e.texture) return nullptr;
  SDL_UpdateTexture(e.texture.get(), nullptr, e.argb.data(), e.w * 4);
  SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
  return e.texture.get();
}

void Canvas::Impl::copyText(TextEntry& e, int x, int y, Rgba mod) {
  const std::optional<PixelRect> in = clipInForce();
  const PixelRect to = intersect(in ? *in : PixelRect{0, 0, width, height}, {x, y, e.w, e.h});
  if (to.empty()) return;
  if (e.tint != mod) {
    e.tinted.resize(e.argb.size());
    blend::premultiply(e.argb.data(), e.tinted.data(), e.argb.size(), mod);
    e.tint = mod;
  }
  SDL_RenderFlush(renderer.get());
  SDL_Surface* s = surface.get();
  for (int row = to.y; row < to.y + to.h; ++row) {
    const blend::Span& span = e.spans[static_cast<std::size_t>(row - y)];
    const int x0 = std::max(to.x, x + span.begin), x1 = std::min(to.x + to.w, x + span.end);
    if (x1 <= x0) continue;
    auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                 static_cast<std::size_t>(row) * s->pitch);
    blend::overRow(dst + x0, &e.tinted[static_cast<std::size_t>(row - y) * e.w + (x0 - x)],
                   x1 - x0);
  }
}

void Canvas::pushMask(Coverage& mask) {
  if (impl_->masks.size() <= impl_->maskDepth) impl_->masks.emplace_back();
  Impl::MaskLayer& layer = impl_->masks[impl_->maskDepth++];
  layer.gaps.clear();
  layer.saved.clear();
  const PixelRect in = clip();
  if (!valid() || in.empty()) return;
  // Each row of the clip between and around the mask's runs.
  const std::vector<Coverage::Run>& runs = mask.runs();
  auto run = runs.begin();
  for (int y = in.y; y < in.y + in.h; ++y) {
    while (run != runs.end() && run->y < y) ++run;
    int x = in.x;
    for (; run != runs.end() && run->y == y; ++run) {
      const int from = std::max(run->x0, in.x), to = std::min(run->x1, in.x + in.w);
      if (from >= to) continue;
      if (from > x) layer.gaps.push_back({y, x, from});
      x = std::max(x, to);
    }
    if (x < in.x + in.w) layer.gaps.push_back({y, x, in.x + in.w});
  }
  if (layer.gaps.empty()) return;
  SDL_RenderFlush(impl_->renderer.get());
  SDL_Surface* s = impl_->surface.get();
  for (const Coverage::Run& g : layer.gaps) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(g.y) * s->pitch);
    layer.saved.insert(layer.saved.end(), row + g.x0, row + g.x1);
  }
}

void Canvas::popMask() {
  if (impl_->maskDepth == 0) return;
  Impl::MaskLayer& layer = impl_->masks[--impl_->maskDepth];
  if (layer.gaps.empty()) return;
  SDL_RenderFlush(impl_->renderer.get());
  SDL_Surface* s = impl_->surface.get();
  const std::uint32_t* from = layer.saved.data();
  for (const Coverage::Run& g : layer.gaps) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                 static_cast<std::size_t>(g.y) * s->pitch);
    const std::size_t n = static_cast<std::size_t>(g.x1 - g.x0);
    std::memcpy(row + g.x0, from, n * 4);
    from += n;
  }
}

void Canvas::setCoveredAreas(std::span<const PixelRect> areas) {
  impl_->covered.assign(areas.begin(), areas.end());
}

void Canvas::pushClip(PixelRect r) {
  PixelRect cur = clip();
  PixelRect next = intersect(cur, r);
  PixelRect content = intersect(
      impl_->contents.empty() ? PixelRect{0, 0, width_, height_} : impl_->contents.back(), r);
  bool same = next == cur;
  impl_->clips.push_back(next);
  impl_->contents.push_back(content);
  if (!same && valid()) impl_->applyClip();
}

void Canvas::popClip() {
  if (impl_->clips.empty()) return;
  PixelRect before = impl_->clips.back();
  impl_->clips.pop_back();
  impl_->contents.pop_back();
  if (!(before == clip()) && valid()) impl_->applyClip();
}

PixelRect Canvas::clip() const {
  if (auto c = impl_->clipInForce()) return *c;
  return PixelRect{0, 0, width_, height_};
}

void Canvas::setRepaintArea(std::optional<PixelRect> area) {
  if (area) area = intersect(*area, {0, 0, width_, height_});
  impl_->area = area;
  if (valid()) impl_->applyClip();
}

Canvas::PixelView Canvas::view() {
  if (!valid()) return {};
  SDL_RenderFlush(impl_->renderer.get());
  SDL_Surface* s = impl_->surface.get();
  return {static_cast<const std::uint32_t*>(s->pixels), width_, height_, s->pitch / 4};
}

std::vector<std::uint32_t> Canvas::readPixels() {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(width_) * height_);
  if (!valid()) return out;
  SDL_RenderFlush(impl_->renderer.get());
  SDL_Surface* s = impl_->surface.get();
  for (int y = 0; y < height_; ++y)
    std::memcpy(
        &out[static_cast<std::size_t>(y) * width_],
        static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
        static_cast<std::size_t>(width_) * 4);
  return out;
}

void Canvas::writePixels(const std::vector<std::uint32_t>& argb) {
  if (!valid() || argb.size() != static_cast<std::size_t>(width_) * height_) return;
  SDL_RenderFlush(impl_->renderer.get());
  SDL_Surface* s = impl_->surface.get();
  for (int y = 0; y < height_; ++y)
    std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                &argb[static_cast<std::size_t>(y) * width_], static_cast<std::size_t>(width_) * 4);
}

std::uint32_t Canvas::pixel(int x, int y) {
  if (!valid() || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  SDL_RenderFlush(impl_->renderer.get());
  SDL_Surface* s = impl_->surface.get();
  std::uint32_t v;
  std::memcpy(
      &v,
      static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch + x * 4,
      4);
  return v;
}

Image Canvas::toImage() {
  Image img(width_, height_);
  img.pixels() = readPixels();
  return img;
}

}  // namespace platform
