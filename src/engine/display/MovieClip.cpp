#include "engine/display/MovieClip.h"

#include "engine/code/Domain.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// A clip's own mark in its timeline's frame flags: the frame has a script.
constexpr std::uint8_t kHasScript = 0x80;

// A clip taken off its holder's timeline runs no further frame action, nor do
// its descendants.
void retireTree(DisplayObject& o) {
  if (auto* clip = o.asMovieClip()) clip->retire();
  if (auto* c = o.asContainer())
    for (auto& k : c->children()) retireTree(*k);
}
}  // namespace

MovieClip::MovieClip() {
  if (timeline_) {
    totalFrames_ = timeline_->def->frames;
    frameFlags_ = timeline_->frameFlags.data();
  }
  if (Runtime* rt = Runtime::currentOrNull()) rt->noteFreshClip(this);
  pending_ = 1;
}

MovieClip::~MovieClip() {
  if (Runtime* rt = Runtime::currentOrNull()) rt->forgetClip(this);
}

std::string MovieClip::currentLabel() const {
  if (!timeline_) return {};
  std::string label;
  for (auto& l : timeline_->def->labels) {
    if (l.frame > currentFrame_) break;
    label = l.name;
  }
  return label;
}

std::string MovieClip::currentFrameLabel() const {
  if (!timeline_) return {};
  for (auto& l : timeline_->def->labels)
    if (l.frame == currentFrame_) return l.name;
  return {};
}

std::vector<FrameLabel> MovieClip::currentLabels() const {
  return timeline_ ? timeline_->def->labels : std::vector<FrameLabel>{};
}

int MovieClip::resolveLabel(const std::string& label) const {
  return timeline_ ? timeline_->def->labelFrame(label) : 0;
}

void MovieClip::gotoAndPlay(int frame) {
  gotoFrame(frame, true);
}
void MovieClip::gotoAndStop(int frame) {
  gotoFrame(frame, false);
}

void MovieClip::gotoAndPlay(const std::string& label) {
  int f = resolveLabel(label);
  if (f == 0) {
    Runtime::current().reportError("ArgumentError",
                                   "Frame label " + label + " not found in scene " + className(),
                                   "gotoAndPlay on " + describe(), this);
    return;
  }
  gotoFrame(f, true);
}

void MovieClip::gotoAndStop(const std::string& label) {
  int f = resolveLabel(label);
  if (f == 0) {
    Runtime::current().reportError("ArgumentError",
                                   "Frame label " + label + " not found in scene " + className(),
                                   "gotoAndStop on " + describe(), this);
    return;
  }
  gotoFrame(f, false);
}

void MovieClip::nextFrame() {
  gotoFrame(currentFrame_ < totalFrames() ? currentFrame_ + 1 : currentFrame_, false);
}

void MovieClip::prevFrame() {
  gotoFrame(currentFrame_ > 1 ? currentFrame_ - 1 : currentFrame_, false);
}

void MovieClip::addFrameScript(int frame, std::function<void()> action) {
  const bool onTimeline = timeline_ && frame >= 1 && frame <= totalFrames_;
  if (!action) {
    scripts_.erase(frame);
    if (onTimeline) timeline_->frameFlags[frame] &= static_cast<std::uint8_t>(~kHasScript);
    return;
  }
  scripts_[frame] = std::move(action);
  if (onTimeline) timeline_->frameFlags[frame] |= kHasScript;
  // The frame this tick's step 1 entered, whose action step 3 has not run yet:
  // the runtime learns that it has one now.
  if (Runtime* rt = Runtime::currentOrNull();
      rt && pending_ && *pending_ == frame && pendingTick_ == rt->tickCount())
    rt->noteWaitingClip(this);
}

bool MovieClip::hasFrameAction(int frame) const {
  if (frameFlags_ && frame >= 1 && frame <= totalFrames_)
    return frameFlags_[frame] & (TimelineState::kStops | kHasScript);
  return scripts_.count(frame) != 0;
}

void MovieClip::gotoFrame(int frame, bool play) {
  if (frame < 1 || frame > totalFrames()) {
    Runtime::current().reportError(
        "ArgumentError",
        "Frame " + std::to_string(frame) + " is out of range 1-" + std::to_string(totalFrames()),
        "go-to on " + describe(), this);
    return;
  }
  playing_ = play;
  if (frame == currentFrame_) return;  // the frame already shown: nothing changes
  auto keep = strongRef();
  pending_.reset();
  moveTo(frame);
  runFrameAction(frame);
  runCreatedChildrenActions();
}

void MovieClip::moveTo(int frame) {
  int from = currentFrame_;
  currentFrame_ = frame;
  if (!timeline_) return;
  timeline_->created.clear();
  // One frame on inside every span: the children stay as they are.
  if (frame == from + 1 && !stepChangesChildren(frame)) return;
  const auto& defs = timeline_->def->children;
  // Leave spans first, so a name moving from one span to the next is replaced.
  {
    struct EndRemovals {
      MovieClip& clip;
      ~EndRemovals() { clip.endTimelineRemovals(); }
    } endRemovals{*this};
    for (std::size_t i = 0; i < defs.size(); ++i) {
      if (!defs[i].onFrame(from) || defs[i].onFrame(frame)) continue;
      auto inst = timeline_->instances[i].lock();
      timeline_->instances[i].reset();
      if (inst && inst->parent() == this) {
        retireTree(*inst);
        removeTimelineChild(inst);
      }
    }
  }
  // Only a span entered from outside makes its child: inside the span, one
  // that code removed stays away.
  for (std::size_t i = 0; i < defs.size(); ++i) {
    if (!defs[i].onFrame(frame) || defs[i].onFrame(from)) continue;
    if (!domain()) break;
    auto child = domain()->instantiateChild(defs[i], this);
    if (!child) continue;
    insertTimelineChild(i, child);
    timeline_->created.push_back(child);
  }
}

void MovieClip::runFrameAction(int frame) {
  bool stops = timeline_ && timeline_->def->stopsAt(frame);
  auto it = scripts_.find(frame);
  if (!stops && it == scripts_.end()) return;
  Runtime::current().guardLazy(
      [&] { return "frame " + std::to_string(frame) + " action of " + describe(); }, this,
      [&] {
        if (stops) stop();
        auto script = scripts_.find(frame);
        if (script != scripts_.end()) {
          auto fn = script->second;  // the action may replace itself
          fn();
        }
      });
}

namespace {
// Frame-1 actions of a new child and of its own new children, parent first.
void runNewClipActions(DisplayObject& o) {
  // A new clip's frame-1 action does not depend on the tick.
  if (auto* clip = o.asMovieClip(); clip && clip->isFresh()) clip->runWaitingAction(0);
  if (auto* c = o.asContainer()) {
    auto kids = c->children();
    for (auto& k : kids)
      if (k->parent() == c) runNewClipActions(*k);
  }
}
}  // namespace

void MovieClip::runCreatedChildrenActions() {
  if (!timeline_ || timeline_->created.empty()) return;
  auto created = std::move(timeline_->created);
  timeline_->created.clear();
  for (auto& w : created) {
    auto child = w.lock();
    if (child && child->parent() == this) runNewClipActions(*child);
  }
}

void MovieClip::stepTo(int frame, std::uint64_t tick, Runtime& rt) {
  if (stepChangesChildren(frame)) {
    // The children this step makes wait for step 3 as new clips: none is
    // left listed as made by a go-to.
    struct ForgetCreated {
      TimelineState& timeline;
      ~ForgetCreated() { timeline.created.clear(); }
    } forget{*timeline_};
    moveTo(frame);
  } else {
    currentFrame_ = frame;
  }
  pending_ = frame;
  pendingTick_ = tick;
  // Step 3 visits only the clips whose new frame has something to run.
  if (hasFrameAction(frame)) rt.noteWaitingClip(this);
}

void MovieClip::runWaitingAction(std::uint64_t tick) {
  bool wasFresh = fresh_;
  fresh_ = false;
  if (!pending_) return;
  int frame = *pending_;
  pending_.reset();
  if (!wasFresh && pendingTick_ != tick) return;
  // An action waiting for a frame the clip has already left is dropped.
  if (frame != currentFrame_) return;
  auto keep = strongRef();
  runFrameAction(frame);
}

}  // namespace engine
