#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/display/Bitmap.h"
#include "engine/display/Filters.h"
#include "engine/display/SimpleButton.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/MaskShape.h"
#include "engine/render/Paint.h"
#include "engine/render/RepaintAreas.h"
#include "engine/render/TextPainter.h"
#include "platform/render/Canvas.h"

namespace engine {

Renderer::Renderer(platform::Canvas& canvas) : canvas_(canvas) {}

namespace {
bool contains(const platform::PixelRect& outer, const platform::PixelRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

platform::PixelRect intersect(const platform::PixelRect& a, const platform::PixelRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rectangle stageArea(const Stage& stage, const Matrix& toWindow) {
  return toWindow.applyBounds(
      {0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())});
}

// Covers kept per place: the largest, so that the check stays cheap however
// many boxes the stage holds.
constexpr std::size_t kFrontCovers = 8;
// The smallest drawing (in canvas pixels) whose fill leaves what covers hide.
constexpr long long kHoledArea = 128 * 128;
}  // namespace

void Renderer::renderStage(const Stage& stage, std::uint32_t background) {
  // The black around a letterboxed stage; none shows when the stage fills the canvas.
  const platform::PixelRect whole{0, 0, canvas_.width(), canvas_.height()};
  const Matrix toWindow = stage.stageToWindow();
  if (!contains(paint::pixelRect(stageArea(stage, toWindow)), whole)) canvas_.clear({0, 0, 0, 255});
  paintStage(stage, background, toWindow);
}

// The stage on its background within the canvas's current clip.
void Renderer::paintStage(const Stage& stage, std::uint32_t background, const Matrix& toWindow,
                          bool listed) {
  Rectangle area = stageArea(stage, toWindow);
  const platform::PixelRect pixels = paint::pixelRect(area);
  canvas_.pushClip(pixels);
  if (!listed) findCovered(stage, toWindow);
  // The background is drawn before everything: any cover hides it.
  if (!covered(pixels))
    canvas_.fillRect(area.x, area.y, area.width, area.height, paint::rgba(background, 1));
  drawTree(stage, toWindow, listed);
  canvas_.popClip();
  if (stage.stripBelow() <= 0) return;
  // The strip under the stage shows the stage space just below its bottom
  // edge, on a grey of its own, so what stands there is seen apart from the app.
  const Rectangle strip{area.x, area.y + area.height, area.width,
                        static_cast<double>(stage.stripBelow())};
  canvas_.pushClip(paint::pixelRect(strip));
  canvas_.fillRect(strip.x, strip.y, strip.width, strip.height, {0x42, 0x42, 0x42, 255});
  render(stage, toWindow);
  canvas_.popClip();
}

const std::vector<platform::PixelRect>& Renderer::renderStageChanges(Stage& stage,
                                                                     std::uint32_t background) {
  ChangeTracker::Changes changes = stage.changes().take();
  const Matrix toWindow = stage.stageToWindow();
  const platform::PixelRect whole{0, 0, canvas_.width(), canvas_.height()};
  repainted_.clear();
  bool same = last_ && last_->width == canvas_.width() && last_->height == canvas_.height() &&
              last_->toWindow == toWindow && last_->background == background;
  if (!same || changes.everything) {
    last_ = LastFrame{canvas_.width(), canvas_.height(), toWindow, background};
    renderStage(stage, background);
    repainted_.push_back(whole);
    return repainted_;
  }
  repainted_ = repaintAreas(changes.areas, toWindow, whole);
  if (repainted_.empty()) return repainted_;
  // What covers what does not depend on the area: found once for them all.
  findCovered(stage, toWindow);
  const platform::PixelRect onStage = paint::pixelRect(stageArea(stage, toWindow));
  for (const platform::PixelRect& r : repainted_) {
    canvas_.setRepaintArea(r);
    if (!contains(onStage, r)) canvas_.fillRect(r.x, r.y, r.w, r.h, {0, 0, 0, 255});
    paintStage(stage, background, toWindow, true);
  }
  forgetCovers();
  canvas_.setRepaintArea(std::nullopt);
  return repainted_;
}

void Renderer::render(const DisplayObject& root, const Matrix& toCanvas) {
  findCovered(root, toCanvas);
  drawTree(root, toCanvas, false);
}

void Renderer::drawTree(const DisplayObject& root, const Matrix& toCanvas, bool keepListing) {
  root_ = &root;
  rootToCanvas_ = toCanvas;
  drawn_ = 0;
  drawObject(root, toCanvas, 1, true);
  root_ = nullptr;
  if (!keepListing) forgetCovers();
}

void Renderer::findCovered(const DisplayObject& root, const Matrix& toCanvas) {
  kinds_.reset();
  masks_.clear();
  collectMasks(root);
  std::sort(masks_.begin(), masks_.end());
  coverable_.clear();
  covers_.clear();
  forgetCovers();
  places_ = 0;
  root_ = &root;
  rootToCanvas_ = toCanvas;
  listDrawing(root, toCanvas, 1, true, std::nullopt, false);
  root_ = nullptr;
  // From the front back: each drawing against the largest covers in front of it.
  frontCovers_.clear();
  auto addFront = [&](const Cover& c) {
    auto area = [](const Cover& k) { return static_cast<long long>(k.rect.w) * k.rect.h; };
    frontCovers_.insert(
        std::upper_bound(frontCovers_.begin(), frontCovers_.end(), c,
                         [&](const Cover& a, const Cover& b) { return area(a) > area(b); }),
        c);
    if (frontCovers_.size() > kFrontCovers) frontCovers_.pop_back();
  };
  auto cover = covers_.rbegin();
  for (auto d = coverable_.rbegin(); d != coverable_.rend(); ++d) {
    for (; cover != covers_.rend() && cover->place > d->place; ++cover) addFront(*cover);
    if (covered(d->extent)) {
      covered_.push_back(d->object);
      continue;
    }
    // Covers that hide part of a large drawing: its fill may leave what they
    // hide. (On a small one that saves less than the listing costs.)
    if (static_cast<long long>(d->extent.w) * d->extent.h < kHoledArea) continue;
    const std::size_t first = holeRects_.size();
    for (const Cover& c : frontCovers_)
      if (!intersect(c.rect, d->extent).empty()) holeRects_.push_back(c.rect);
    if (holeRects_.size() > first) holes_.push_back({d->object, first, holeRects_.size() - first});
  }
  // The rest, for what is drawn before every object (the stage's background).
  for (; cover != covers_.rend(); ++cover) addFront(*cover);
  std::sort(covered_.begin(), covered_.end());
  std::sort(holes_.begin(), holes_.end(),
            [](const Holes& a, const Holes& b) { return a.object < b.object; });
}

void Renderer::forgetCovers() {
  covered_.clear();
  frontCovers_.clear();
  holes_.clear();
  holeRects_.clear();
}

std::span<const platform::PixelRect> Renderer::holesIn(const DisplayObject& o) const {
  auto it = std::lower_bound(holes_.begin(), holes_.end(), &o,
                             [](const Holes& h, const DisplayObject* p) { return h.object < p; });
  if (it == holes_.end() || it->object != &o) return {};
  return {holeRects_.data() + it->first, it->count};
}

bool Renderer::covered(const platform::PixelRect& r) const {
  return std::any_of(frontCovers_.begin(), frontCovers_.end(),
                     [&](const Cover& c) { return contains(c.rect, r); });
}

// The same walk as drawObject's, listing own drawings in order. `clip`: the
// clips of the scroll rectangles and masks on the way here, in canvas pixels.
void Renderer::listDrawing(const DisplayObject& o, const Matrix& parent, double parentAlpha,
                           bool isRoot, std::optional<platform::PixelRect> clip, bool shaped) {
  if (!o.visible()) return;
  if (!isRoot && (o.alpha() <= 0 || isMask(o))) return;
  // A knocked-out object draws neither itself nor its children.
  for (auto& f : o.filters())
    if (auto* glow = dynamic_cast<const GlowFilter*>(f.get()); glow && glow->knockout) return;
  const Placed p = place(o, parent, parentAlpha, isRoot);
  const double alpha = p.alpha;
  const Matrix& m = p.m;
  const std::optional<Rectangle>& own = p.clip;
  const platform::PixelRect canvasArea{0, 0, canvas_.width(), canvas_.height()};
  if (own) {
    clip = intersect(clip ? *clip : canvasArea, paint::pixelRect(*own));
    if (clip->empty()) return;
  }
  shaped = shaped || p.mask;
  const Kind kind = kinds_.of(o);
  if (kind == Kind::Button) {
    ++places_;  // its state is drawn as it is
    return;
  }
  const std::size_t at = places_++;
  // Own drawing that stays within the object's own bounds: a box, a text
  // field's text, a bitmap (vector drawing may stroke past them).
  const bool bounded = kind != Kind::Shape &&
                       !(kind == Kind::Sprite && !static_cast<const Sprite&>(o).graphics().empty());
  if (bounded) {
    constexpr double kMargin = 2;  // edges that round outwards
    Rectangle r = m.applyBounds(o.ownBounds());
    if (!r.isEmpty()) {
      // Only what can show counts: within the clips and the canvas.
      platform::PixelRect px =
          intersect(paint::pixelRect({r.x - kMargin, r.y - kMargin, r.width + 2 * kMargin,
                                      r.height + 2 * kMargin}),
                    clip ? *clip : canvasArea);
      if (!px.empty()) coverable_.push_back({&o, px, at});
    }
  }
  const auto& look = o.look();
  if (look && !shaped && paint::axisAligned(m) && paint::rgba(look->color, alpha).a == 255) {
    // A box's fill covers it whole, within the clips (the fill rounds its
    // edges as pixelRect does, or outwards).
    platform::PixelRect px = paint::pixelRect(m.applyBounds(look->box));
    if (clip) px = intersect(px, *clip);
    if (!px.empty()) covers_.push_back({px, at});
  }
  if (auto* c = o.asContainer())
    for (auto& child : c->children()) listDrawing(*child, m, alpha, false, clip, shaped);
}

void Renderer::collectMasks(const DisplayObject& o) {
  if (auto m = o.mask()) masks_.push_back(m.get());
  if (auto* c = o.asContainer())
    for (auto& child : c->children()) collectMasks(*child);
  if (kinds_.of(o) == Kind::Button)
    if (auto* s = static_cast<const SimpleButton&>(o).currentState()) collectMasks(*s);
}

bool Renderer::isMask(const DisplayObject& o) const {
  return !masks_.empty() && std::binary_search(masks_.begin(), masks_.end(), &o);
}

Matrix Renderer::toCanvasOf(const DisplayObject& o) const {
  // Through the common topmost ancestor when there is one.
  if (root_ && o.root() == root_->root())
    return rootToCanvas_ * root_->concatenatedMatrix().inverted() * o.concatenatedMatrix();
  return rootToCanvas_ * o.concatenatedMatrix();
}

Rectangle Renderer::subtreeBounds(const DisplayObject& o, const Matrix& m) const {
  Rectangle r = m.applyBounds(o.ownBounds());
  if (auto* c = o.asContainer()) {
    Rectangle kids;
    for (auto& child : c->children()) {
      Matrix cm = m * child->matrix();
      if (child->scrollRect()) {
        const Rectangle& sr = *child->scrollRect();
        Rectangle visible = cm.applyBounds({0, 0, sr.width, sr.height});
        cm = cm * Matrix::translation(-sr.x, -sr.y);
        kids = kids.united(subtreeBounds(*child, cm).intersection(visible));
      } else {
        kids = kids.united(subtreeBounds(*child, cm));
      }
    }
    r = r.united(kids);
  }
  return r;
}

Renderer::Placed Renderer::place(const DisplayObject& o, const Matrix& parent, double parentAlpha,
                                 bool isRoot) const {
  Placed p;
  p.alpha = isRoot ? parentAlpha : parentAlpha * std::min(1.0, o.alpha());
  const Matrix base = isRoot ? parent : parent * o.matrix();
  p.m = base;
  const auto& sr = o.scrollRect();
  if (sr) p.m = base * Matrix::translation(-sr->x, -sr->y);
  // Clips of the object itself: its scroll rectangle and its mask, in canvas space.
  if (sr) p.clip = base.applyBounds({0, 0, sr->width, sr->height});
  if (auto mask = o.mask()) {
    Rectangle mb = subtreeBounds(*mask, toCanvasOf(*mask));
    p.clip = p.clip ? p.clip->intersection(mb) : mb;
    p.mask = mask.get();
  }
  return p;
}

void Renderer::drawObject(const DisplayObject& o, const Matrix& parent, double parentAlpha,
                          bool isRoot) {
  if (!o.visible()) return;
  if (!isRoot && (o.alpha() <= 0 || isMask(o))) return;
  const Placed p = place(o, parent, parentAlpha, isRoot);
  const double alpha = p.alpha;
  const Matrix& m = p.m;
  const std::optional<Rectangle>& clip = p.clip;

  bool knockout = false;
  if (!o.filters().empty()) {
    Rectangle bounds;
    for (auto& f : o.filters()) {
      auto* glow = dynamic_cast<const GlowFilter*>(f.get());
      if (!glow) continue;
      if (bounds.isEmpty()) {
        bounds = subtreeBounds(o, m);
        if (clip) bounds = bounds.intersection(*clip);
      }
      knockout = knockout || glow->knockout;
      if (!glow->inner) paint::paintGlow(canvas_, *glow, bounds, paint::scaleOf(m), alpha);
    }
  }

  if (clip) canvas_.pushClip(paint::pixelRect(*clip));
  if (!canvas_.clipEmpty()) {
    // Within its bounds, a mask shows what it fills and hides the rest.
    bool shows = true, maskPushed = false;
    if (p.mask) {
      maskCoverage_.reset(canvas_.clip());
      addMaskShape(maskCoverage_, *p.mask, toCanvasOf(*p.mask), kinds_);
      shows = !maskCoverage_.empty();
      maskPushed = shows && !maskCoverage_.full();
      if (maskPushed) canvas_.pushMask(maskCoverage_);
    }
    if (shows && !knockout) {
      ++drawn_;
      const Kind kind = kinds_.of(o);
      if (mayTouchClip(o, kind, m)) drawOwn(o, kind, m, alpha);
      if (auto* c = o.asContainer())
        for (auto& child : c->children()) drawObject(*child, m, alpha, false);
    }
    for (auto& f : o.filters()) {
      auto* glow = dynamic_cast<const GlowFilter*>(f.get());
      if (shows && glow && glow->inner)
        paint::paintGlow(canvas_, *glow, subtreeBounds(o, m), paint::scaleOf(m), alpha);
    }
    if (maskPushed) canvas_.popMask();
  }
  if (clip) canvas_.popClip();
}

// False when the object's own drawing lies wholly outside the canvas's clip.
bool Renderer::mayTouchClip(const DisplayObject& o, Kind kind, const Matrix& m) const {
  // A button's own drawing is its state, which is tested as it is drawn.
  if (kind == Kind::Button) return true;
  constexpr double kMargin = 2;  // edges that round outwards, minimum stroke widths
  Rectangle r = m.applyBounds(o.ownBounds());
  platform::PixelRect c = canvas_.clip();
  return r.x - kMargin < c.x + c.w && r.right() + kMargin > c.x && r.y - kMargin < c.y + c.h &&
         r.bottom() + kMargin > c.y;
}

void Renderer::drawOwn(const DisplayObject& o, Kind kind, const Matrix& m, double alpha) {
  if (!covered_.empty() && std::binary_search(covered_.begin(), covered_.end(), &o)) return;
  if (const auto& look = o.look()) {
    const std::span<const platform::PixelRect> holes = holesIn(o);
    if (!holes.empty()) canvas_.setCoveredAreas(holes);
    paint::paintLook(canvas_, *look, m, alpha);
    if (!holes.empty()) canvas_.setCoveredAreas({});
  }
  switch (kind) {
    case Kind::Sprite:
      if (const auto& s = static_cast<const Sprite&>(o); !s.graphics().empty())
        paint::paintGraphics(canvas_, s.graphics(), m, alpha);
      break;
    case Kind::Shape:
      paint::paintGraphics(canvas_, static_cast<const Shape&>(o).graphics(), m, alpha);
      break;
    case Kind::Text:
      paintTextField(canvas_, static_cast<const TextField&>(o), m, alpha);
      break;
    case Kind::Bitmap:
      if (const auto& data = static_cast<const Bitmap&>(o).bitmapData()) {
        platform::PixelSource src{data->pixels().data(), data->width(),  data->height(), data.get(),
                                  data->lifeToken(),     data->version()};
        canvas_.drawImage(src, paint::affine(m), alpha,
                          smoothing_ || static_cast<const Bitmap&>(o).smoothing());
      }
      break;
    case Kind::Button:
      if (auto* state = static_cast<const SimpleButton&>(o).currentState())
        drawObject(*state, m, alpha, false);
      break;
    case Kind::Other:
      break;
  }
}

}  // namespace engine
