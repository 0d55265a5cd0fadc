#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/events/EventDispatcher.h"
#include "engine/library/Symbol.h"

namespace engine {

class DisplayObjectContainer;
class InteractiveObject;
class MovieClip;
class Stage;
class Domain;
class BitmapFilter;
class ChangeTracker;

// The placeholder look of an object without art: a box with a fill colour and
// a caption. It is the object's own drawing, so it takes taps as the object.
struct PlaceholderLook {
  Rectangle box;
  std::uint32_t color = 0xdddddd;
  std::string caption;
};

class DisplayObject : public EventDispatcher {
 public:
  DisplayObject();
  ~DisplayObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v) { set(x_, v); }
  void setY(double v) { set(y_, v); }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v) { set(scaleX_, v); }
  void setScaleY(double v) { set(scaleY_, v); }
  double rotation() const { return rotation_; }
  void setRotation(double degrees);
  double alpha() const { return alpha_; }
  void setAlpha(double v) { set(alpha_, v); }
  bool visible() const { return visible_; }
  void setVisible(bool v);

  // Size of the bounds in the parent's space; setting one changes the scale.
  double width() const;
  double height() const;
  Rectangle boundsInParent() const;
  void setWidth(double w);
  void setHeight(double h);

  DisplayObjectContainer* parent() const { return parent_; }
  std::shared_ptr<DisplayObjectContainer> parentShared() const;
  // The stage when this object is on the display list, else null.
  Stage* stage() const;
  // The topmost ancestor (the stage when on the display list).
  DisplayObject* root() const;
  // Used by the runtime's frame-action step: the pass (a serial) that found
  // a clip with an action in this object's subtree.
  std::uint64_t actionPass() const { return actionPass_; }
  void setActionPass(std::uint64_t pass) { actionPass_ = pass; }

  // Local to parent.
  Matrix matrix() const { return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_); }
  void setMatrix(const Matrix& m);
  // Local to the topmost ancestor (the stage's space on the display list),
  // including the offsets of scroll rectangles.
  Matrix concatenatedMatrix() const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;

  // Bounds of this object and its descendants in targetSpace (null: own space).
  Rectangle getBounds(const DisplayObject* targetSpace) const;
  Rectangle getRect(const DisplayObject* targetSpace) const { return getBounds(targetSpace); }
  // Stage-coordinate point inside the stage bounds, visibility ignored.
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
  bool hitTestObject(const DisplayObject& other) const;

  // The pointer's position in this object's own coordinates.
  double mouseX() const;
  double mouseY() const;

  const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
  void setScrollRect(std::optional<Rectangle> r);
  std::shared_ptr<DisplayObject> mask() const { return mask_.lock(); }
  void setMask(const std::shared_ptr<DisplayObject>& m);
  // The filters draw as they are when set: change one by setting the list again.
  const std::vector<std::shared_ptr<BitmapFilter>>& filters() const { return filters_; }
  void setFilters(std::vector<std::shared_ptr<BitmapFilter>> f);

  const std::optional<PlaceholderLook>& look() const { return look_; }
  void setLook(std::optional<PlaceholderLook> look);

  // Notes that what this object draws is about to change (or has just
  // appeared), so that the display list's change tracker repaints the area it
  // covered and the area it will cover. Every setter that changes the drawing
  // calls it; code that draws in its own way (graphics, text, bitmaps) too.
  void changing();
  // The tracker of the display list this object is shown on: null when it is
  // off the list or hidden (itself or an ancestor).
  ChangeTracker* changeTracker();
  // The object that draws this one: its parent, or the button showing it as a state.
  DisplayObject* drawParent() const;
  // Sets the object that shows this one while it has no parent.
  void setShownBy(const std::shared_ptr<DisplayObject>& holder) { shownBy_ = holder; }

  // Bounds of the object's own drawing in its own space (placeholder box,
  // graphics, text, bitmap); empty when it draws nothing itself.
  virtual Rectangle ownBounds() const;
  // Whether a point in own coordinates hits the object's own drawing.
  virtual bool hitsOwnDrawing(Point local) const;

  // The code space the object was created in (null for plain objects).
  const std::shared_ptr<Domain>& domain() const { return domain_; }
  void setDomain(std::shared_ptr<Domain> d) { domain_ = std::move(d); }
  // The symbol the object was created from, if any.
  const std::shared_ptr<const SymbolDef>& symbol() const { return symbol_; }
  // The parent it was created for, valid only while its constructor runs.
  DisplayObjectContainer* futureParent() const { return futureParent_; }
  void clearFutureParent() { futureParent_ = nullptr; }

  virtual InteractiveObject* asInteractive() { return nullptr; }
  virtual DisplayObjectContainer* asContainer() { return nullptr; }
  virtual MovieClip* asMovieClip() { return nullptr; }
  const DisplayObjectContainer* asContainer() const {
    return const_cast<DisplayObject*>(this)->asContainer();
  }

  EventDispatcher* eventParent() const override;
  std::string describe() const override;

  // Removes this object from its parent, if any.
  void removeFromParent();

 protected:
  // Called after the object joined or left the stage, for every object of the subtree.
  virtual void stageChanged(bool /*onStage*/) {}
  // Called after the object was added to a parent.
  virtual void addedToParent() {}
  // The tracker of a display list's root (the stage's own).
  virtual ChangeTracker* rootTracker() { return nullptr; }

 private:
  friend class DisplayObjectContainer;
  friend class ChangeTracker;
  template <class T>
  void set(T& field, T v) {
    if (field == v) return;
    changing();
    field = v;
  }
  std::string name_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  DisplayObjectContainer* parent_ = nullptr;  // non-owning; the parent owns us
  std::optional<Rectangle> scrollRect_;
  std::weak_ptr<DisplayObject> mask_;
  std::vector<std::shared_ptr<BitmapFilter>> filters_;
  std::optional<PlaceholderLook> look_;
  std::shared_ptr<Domain> domain_;
  std::shared_ptr<const SymbolDef> symbol_;
  DisplayObjectContainer* futureParent_ = nullptr;
  std::weak_ptr<DisplayObject> maskOf_;   // the object this one is the mask of
  std::weak_ptr<DisplayObject> shownBy_;  // the button showing this one as a state
  std::uint64_t changeGeneration_ = 0;    // the tracker's generation that recorded it
  std::uint64_t actionPass_ = 0;
  // The slot of the timeline span that made this object, in the timeline of
  // the holder it was made for; -1 for objects no timeline made. It stays when
  // the span's instance changes: the holder checks that the slot still holds it.
  int timelineSlot_ = -1;
  bool noting_ = false;  // inside changing()
};

class InteractiveObject : public DisplayObject {
 public:
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  InteractiveObject* asInteractive() override { return this; }

 private:
  bool mouseEnabled_ = true;
};

}  // namespace engine
