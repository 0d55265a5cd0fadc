#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/display/Bitmap.h"
#include "engine/display/Filters.h"
#include "engine/display/SimpleButton.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/Paint.h"
#include "engine/render/RepaintAreas.h"
#include "engine/render/TextPainter.h"
#include "platform/render/Canvas.h"

namespace engine {

Renderer::Renderer(platform::Canvas& canvas) : canvas_(canvas) {}

void Renderer::renderStage(const Stage& stage, std::uint32_t background) {
  canvas_.clear({0, 0, 0, 255});
  paintStage(stage, background, stage.stageToWindow());
}

// The stage on its background within the canvas's current clip.
void Renderer::paintStage(const Stage& stage, std::uint32_t background, const Matrix& toWindow) {
  Rectangle area = toWindow.applyBounds(
      {0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())});
  canvas_.pushClip(paint::pixelRect(area));
  canvas_.fillRect(area.x, area.y, area.width, area.height, paint::rgba(background, 1));
  render(stage, toWindow);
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
  for (const platform::PixelRect& r : repainted_) {
    canvas_.setRepaintArea(r);
    canvas_.fillRect(r.x, r.y, r.w, r.h, {0, 0, 0, 255});
    paintStage(stage, background, toWindow);
  }
  canvas_.setRepaintArea(std::nullopt);
  return repainted_;
}

void Renderer::render(const DisplayObject& root, const Matrix& toCanvas) {
  root_ = &root;
  rootToCanvas_ = toCanvas;
  drawn_ = 0;
  masks_.clear();
  collectMasks(root);
  std::sort(masks_.begin(), masks_.end());
  drawObject(root, toCanvas, 1, true);
  root_ = nullptr;
}

void Renderer::collectMasks(const DisplayObject& o) {
  if (auto m = o.mask()) masks_.push_back(m.get());
  if (auto* c = o.asContainer())
    for (auto& child : c->children()) collectMasks(*child);
  if (auto* b = dynamic_cast<const SimpleButton*>(&o))
    if (auto* s = b->currentState()) collectMasks(*s);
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

void Renderer::drawObject(const DisplayObject& o, const Matrix& parent, double parentAlpha,
                          bool isRoot) {
  if (!o.visible()) return;
  if (!isRoot && (o.alpha() <= 0 || isMask(o))) return;
  double alpha = isRoot ? parentAlpha : parentAlpha * std::min(1.0, o.alpha());
  Matrix base = isRoot ? parent : parent * o.matrix();
  Matrix m = base;
  const auto& sr = o.scrollRect();
  if (sr) m = base * Matrix::translation(-sr->x, -sr->y);

  // Clips of the object itself: its scroll rectangle and its mask, in canvas space.
  std::optional<Rectangle> clip;
  if (sr) clip = base.applyBounds({0, 0, sr->width, sr->height});
  if (auto mask = o.mask()) {
    Rectangle mb = subtreeBounds(*mask, toCanvasOf(*mask));
    clip = clip ? clip->intersection(mb) : mb;
  }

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
    if (!knockout) {
      ++drawn_;
      if (mayTouchClip(o, m)) drawOwn(o, m, alpha);
      if (auto* c = o.asContainer())
        for (auto& child : c->children()) drawObject(*child, m, alpha, false);
    }
    for (auto& f : o.filters()) {
      auto* glow = dynamic_cast<const GlowFilter*>(f.get());
      if (glow && glow->inner)
        paint::paintGlow(canvas_, *glow, subtreeBounds(o, m), paint::scaleOf(m), alpha);
    }
  }
  if (clip) canvas_.popClip();
}

// False when the object's own drawing lies wholly outside the canvas's clip.
bool Renderer::mayTouchClip(const DisplayObject& o, const Matrix& m) const {
  // A button's own drawing is its state, which is tested as it is drawn.
  if (dynamic_cast<const SimpleButton*>(&o)) return true;
  constexpr double kMargin = 2;  // edges that round outwards, minimum stroke widths
  Rectangle r = m.applyBounds(o.ownBounds());
  platform::PixelRect c = canvas_.clip();
  return r.x - kMargin < c.x + c.w && r.right() + kMargin > c.x && r.y - kMargin < c.y + c.h &&
         r.bottom() + kMargin > c.y;
}

void Renderer::drawOwn(const DisplayObject& o, const Matrix& m, double alpha) {
  if (const auto& look = o.look()) paint::paintLook(canvas_, *look, m, alpha);
  if (o.asContainer()) {
    if (auto* s = dynamic_cast<const Sprite*>(&o); s && !s->graphics().empty())
      paint::paintGraphics(canvas_, s->graphics(), m, alpha);
    return;
  }
  if (auto* s = dynamic_cast<const Shape*>(&o)) {
    paint::paintGraphics(canvas_, s->graphics(), m, alpha);
  } else if (auto* t = dynamic_cast<const TextField*>(&o)) {
    paintTextField(canvas_, *t, m, alpha);
  } else if (auto* b = dynamic_cast<const Bitmap*>(&o)) {
    if (const auto& data = b->bitmapData()) {
      platform::PixelSource src{data->pixels().data(), data->width(),  data->height(), data.get(),
                                data->lifeToken(),     data->version()};
      canvas_.drawImage(src, paint::affine(m), alpha, smoothing_ || b->smoothing());
    }
  } else if (auto* btn = dynamic_cast<const SimpleButton*>(&o)) {
    if (auto* state = btn->currentState()) drawObject(*state, m, alpha, false);
  }
}

}  // namespace engine
