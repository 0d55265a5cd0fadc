#include "engine/runtime/Runtime.h"

#include <cxxabi.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <unordered_set>

#include "engine/anim/Scheduler.h"
#include "engine/code/Domain.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "engine/sound/SoundMixer.h"

namespace engine {

namespace {
// The runtime that objects created on this thread belong to.
thread_local Runtime* tCurrent = nullptr;

std::string demangle(const char* name) {
  int status = 0;
  char* d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string out = (status == 0 && d) ? d : name;
  std::free(d);
  return out;
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(options),
      previous_(tCurrent),
      clockSource_(std::make_unique<TickClock>()),
      pointer_(*this),
      random_(options.seed) {
  tCurrent = this;
  console_.setEcho(options.echoConsole);
  scheduler_ = std::make_unique<Scheduler>(*this);
  sound_ = makeHeadlessMixer();
  rootDomain_ = std::make_shared<Domain>();
  application_ = std::make_shared<EventDispatcher>();
  stage_ = std::make_shared<Stage>(options.stageWidth, options.stageHeight);
  stage_->setName("stage");
  stage_->setWindowSize(options.windowWidth, options.windowHeight);
}

Runtime::~Runtime() {
  // Tear down while still current, so objects unregister from this runtime.
  stage_.reset();
  application_.reset();
  posted_.clear();
  pollHooks_.clear();
  scheduler_.reset();
  sound_.reset();
  rootDomain_.reset();
  tCurrent = previous_;
}

Runtime& Runtime::current() {
  if (!tCurrent) throw std::logic_error("no engine::Runtime exists on this thread");
  return *tCurrent;
}

Runtime* Runtime::currentOrNull() {
  return tCurrent;
}

void Runtime::setClockSource(std::unique_ptr<ClockSource> source) {
  clockSource_ = source ? std::move(source) : std::make_unique<TickClock>();
}

void Runtime::setSoundMixer(std::unique_ptr<SoundMixer> mixer) {
  sound_ = mixer ? std::move(mixer) : makeHeadlessMixer();
}

std::string Runtime::nextInstanceName() {
  return "instance" + std::to_string(++instanceCounter_);
}

void Runtime::post(std::function<void()> task) {
  posted_.push_back(std::move(task));
}

void Runtime::runPosted() {
  // Tasks posted while these run wait for the next turn.
  auto tasks = std::move(posted_);
  posted_.clear();
  for (auto& t : tasks) guard("posted task", nullptr, t);
}

std::uint64_t Runtime::addPollHook(std::function<void()> hook) {
  pollHooks_.emplace_back(++pollHookSerial_, std::move(hook));
  return pollHookSerial_;
}

void Runtime::removePollHook(std::uint64_t id) {
  std::erase_if(pollHooks_, [id](auto& h) { return h.first == id; });
}

void Runtime::tick() {
  if (!pollHooks_.empty()) {
    auto hooks = pollHooks_;
    for (auto& [id, hook] : hooks) guard("poll", nullptr, hook);
  }
  runPosted();
  ++tickCount_;
  now_ = clockSource_->timeAtTick(tickCount_);
  advanceClips();
  broadcast(Event::ENTER_FRAME);
  runFrameActions();
  broadcast(Event::EXIT_FRAME);
  guard("timers and tweens", nullptr, [&] { scheduler_->advanceTo(now_); });
  guard("sound", nullptr, [&] { sound_->advanceTo(now_); });
  if (renderHook_) guard("render", nullptr, renderHook_);
}

namespace {
// Step 1's walk of the display list, parents before children. It holds no
// reference while nothing can run code: only a step that adds or removes
// children runs code (constructors, event listeners), and before such a step
// every object on the walk's path is pinned, so that code removing one of
// them frees nothing the walk still stands in.
class AdvanceWalk {
 public:
  AdvanceWalk(Runtime& rt, AdvancePath& path) : rt_(rt), path_(path) {}

  void visit(DisplayObject& o) {
    path_.objects.push_back(&o);
    DisplayObjectContainer* c = nullptr;
    if (MovieClip* clip = o.asMovieClip()) {
      if (int frame = clip->frameAfterStep()) {
        if (clip->stepChangesChildren(frame)) pinPath();
        clip->stepTo(frame, rt_.tickCount(), rt_);
      }
      c = clip;
    } else {
      c = o.asContainer();
    }
    if (c) {
      // Index walk: a step changes only that clip's own children; code run
      // by it may change any list, and the walk goes on from the same index.
      for (std::size_t i = 0; i < c->children().size(); ++i) visit(*c->children()[i]);
    }
    if (path_.pins.size() == path_.objects.size()) path_.pins.pop_back();
    path_.objects.pop_back();
  }

 private:
  // The pinned objects are always the top of the path, so pinning goes on
  // from the first that is not pinned yet.
  void pinPath() {
    for (std::size_t i = path_.pins.size(); i < path_.objects.size(); ++i)
      path_.pins.push_back(path_.objects[i]->strongRef());
  }
  Runtime& rt_;
  AdvancePath& path_;
};

// The clips of a tree that have an action for this tick's step 3, parents
// before children: with `pass`, only the subtrees that pass marked (those
// holding a clip listed for the step); without, the new clips of a tree off
// the display list.
void collectWaiting(DisplayObject& o, std::uint64_t tick, std::optional<std::uint64_t> pass,
                    std::vector<std::shared_ptr<MovieClip>>& out) {
  if (auto* clip = o.asMovieClip()) {
    if (pass ? clip->hasWaitingAction(tick) : clip->isFresh()) {
      if (auto s = clip->strongRef())
        out.push_back(std::static_pointer_cast<MovieClip>(std::move(s)));
    }
  }
  if (auto* c = o.asContainer())
    for (auto& child : c->children())
      if (!pass || child->actionPass() == *pass) collectWaiting(*child, tick, pass, out);
}

// Takes a list of clips, marking each as unlisted.
std::vector<MovieClip*> takeListed(std::vector<MovieClip*>& list,
                                   std::size_t MovieClip::TickSlots::*slot) {
  std::vector<MovieClip*> out = std::move(list);
  list.clear();
  for (MovieClip* clip : out)
    if (clip) clip->tickSlots().*slot = MovieClip::TickSlots::npos;
  return out;
}

// True when `a` comes before `b` in a walk of their display list, parents first.
bool drawsBefore(const DisplayObject& a, const DisplayObject& b) {
  std::vector<const DisplayObject*> pa, pb;
  for (const DisplayObject* o = &a; o; o = o->parent()) pa.push_back(o);
  for (const DisplayObject* o = &b; o; o = o->parent()) pb.push_back(o);
  auto ia = pa.rbegin(), ib = pb.rbegin();
  while (ia != pa.rend() && ib != pb.rend() && *ia == *ib) ++ia, ++ib;
  if (ia == pa.rend()) return ib != pb.rend();  // a is an ancestor of b
  if (ib == pb.rend()) return false;
  const auto* parent = (*ia)->parent();
  if (!parent) return false;  // different lists
  for (auto& child : parent->children()) {
    if (child.get() == *ia) return true;
    if (child.get() == *ib) return false;
  }
  return false;
}
}  // namespace

void Runtime::advanceClips() {
  // The path is kept between ticks; a tick run from inside this one (by code
  // a step ran) walks with a path of its own.
  AdvancePath path = std::move(advancePath_);
  path.objects.clear();
  path.pins.clear();
  AdvanceWalk(*this, path).visit(*stage_);
  advancePath_ = std::move(path);
}

void Runtime::runFrameActions() {
  const std::uint64_t pass = ++actionPass_;
  std::vector<MovieClip*> waiting = takeListed(waitingClips_, &MovieClip::TickSlots::waiting);
  std::vector<MovieClip*> fresh = takeListed(freshClips_, &MovieClip::TickSlots::fresh);
  // Marks the path from the stage down to every listed clip on it.
  auto mark = [&](MovieClip* clip) {
    if (!clip || !clip->hasWaitingAction(tickCount_) || clip->root() != stage_.get()) return;
    for (DisplayObject* o = clip; o && o->actionPass() != pass; o = o->parent())
      o->setActionPass(pass);
  };
  for (MovieClip* clip : waiting) mark(clip);
  for (MovieClip* clip : fresh) mark(clip);
  std::vector<std::shared_ptr<MovieClip>> order;
  if (stage_->actionPass() == pass) collectWaiting(*stage_, tickCount_, pass, order);
  // Clips created from code that are not on the display list run their
  // frame-1 actions too, after those on it: each tree off the list from its
  // root down, whatever kind of object holds them.
  std::vector<std::shared_ptr<DisplayObject>> roots;
  std::unordered_set<const DisplayObject*> seen;
  for (MovieClip* f : fresh) {
    if (!f || !f->isFresh()) continue;
    DisplayObject* root = f->root();
    if (root == stage_.get() || !seen.insert(root).second) continue;
    if (auto s = root->strongAs<DisplayObject>()) roots.push_back(std::move(s));
  }
  for (auto& root : roots) collectWaiting(*root, tickCount_, std::nullopt, order);
  for (auto& clip : order) {
    runningAction_ = clip.get();
    clip->runWaitingAction(tickCount_);
  }
  runningAction_ = nullptr;
  // A clip given an action for its entered frame by an earlier action of this
  // step runs it too, when the step had not passed it yet.
  while (!lateClips_.empty()) {
    auto late = std::move(lateClips_);
    lateClips_.clear();
    for (auto& l : late) {
      auto clip = std::static_pointer_cast<MovieClip>(l.clip.lock());
      auto during = std::static_pointer_cast<const MovieClip>(l.during.lock());
      if (!clip || !clip->hasWaitingAction(tickCount_) || clip->root() != stage_.get()) continue;
      if (during && during->root() == stage_.get() && !drawsBefore(*during, *clip)) continue;
      runningAction_ = clip.get();
      clip->runWaitingAction(tickCount_);
      runningAction_ = nullptr;
    }
  }
}

void Runtime::broadcast(const char* type) {
  BroadcastList& list = (std::string_view(type) == Event::ENTER_FRAME) ? enterFrame_ : exitFrame_;
  if (list.order.empty()) return;
  auto snapshot = list.order;
  bool stale = false;
  for (auto& [serial, d] : snapshot) {
    auto it = list.live.find(d);
    if (it == list.live.end() || it->second != serial) {
      stale = true;
      continue;
    }
    auto keep = d->strongRef();
    Event e(type);
    d->dispatchAtTarget(e);
  }
  if (stale || list.order.size() != list.live.size()) {
    std::erase_if(list.order, [&](auto& entry) {
      auto it = list.live.find(entry.second);
      return it == list.live.end() || it->second != entry.first;
    });
  }
}

void Runtime::registerBroadcast(EventDispatcher* d, const std::string& type) {
  BroadcastList& list = type == Event::ENTER_FRAME ? enterFrame_ : exitFrame_;
  std::uint64_t serial = ++broadcastSerial_;
  list.live[d] = serial;
  list.order.emplace_back(serial, d);
}

void Runtime::unregisterBroadcast(EventDispatcher* d, const std::string& type) {
  BroadcastList& list = type == Event::ENTER_FRAME ? enterFrame_ : exitFrame_;
  list.live.erase(d);
}

void Runtime::forgetDispatcher(EventDispatcher* d) {
  enterFrame_.live.erase(d);
  exitFrame_.live.erase(d);
}

void Runtime::noteFreshClip(MovieClip* clip) {
  clip->tickSlots().fresh = freshClips_.size();
  freshClips_.push_back(clip);
}

void Runtime::noteWaitingClip(MovieClip* clip) {
  if (runningAction_) {
    // Step 3 runs: its order is fixed, so the clip is looked at after it.
    lateClips_.push_back({clip->weak_from_this(), runningAction_->weak_from_this()});
    return;
  }
  if (clip->tickSlots().waiting != MovieClip::TickSlots::npos) return;
  clip->tickSlots().waiting = waitingClips_.size();
  waitingClips_.push_back(clip);
}

void Runtime::forgetClip(MovieClip* clip) {
  // The slots index this runtime's lists only if the clip is listed there.
  auto& slots = clip->tickSlots();
  if (slots.fresh < freshClips_.size() && freshClips_[slots.fresh] == clip)
    freshClips_[slots.fresh] = nullptr;
  if (slots.waiting < waitingClips_.size() && waitingClips_[slots.waiting] == clip)
    waitingClips_[slots.waiting] = nullptr;
}

bool Runtime::keyDown(unsigned keyCode, unsigned charCode) {
  KeyboardEvent e(KeyboardEvent::KEY_DOWN, keyCode, charCode);
  EventDispatcher* target = stage_->focus() ? static_cast<EventDispatcher*>(stage_->focus())
                                            : static_cast<EventDispatcher*>(stage_.get());
  target->dispatchEvent(e);
  application_->dispatchAtTarget(e);
  return !e.isDefaultPrevented();
}

bool Runtime::keyUp(unsigned keyCode, unsigned charCode) {
  KeyboardEvent e(KeyboardEvent::KEY_UP, keyCode, charCode);
  EventDispatcher* target = stage_->focus() ? static_cast<EventDispatcher*>(stage_->focus())
                                            : static_cast<EventDispatcher*>(stage_.get());
  target->dispatchEvent(e);
  application_->dispatchAtTarget(e);
  return !e.isDefaultPrevented();
}

void Runtime::activate() {
  Event e(Event::ACTIVATE);
  application_->dispatchAtTarget(e);
}

void Runtime::deactivate() {
  Event e(Event::DEACTIVATE);
  application_->dispatchAtTarget(e);
}

void Runtime::reportError(std::exception_ptr error, const std::string& where,
                          const Object* source) {
  std::string type = "Error", message;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    type = demangle(typeid(e).name());
    message = e.what();
  } catch (...) {
    type = "unknown exception";
  }
  reportError(type, message, where, source);
}

void Runtime::reportError(const std::string& errorType, const std::string& message,
                          const std::string& where, const Object* source, int errorID) {
  static constexpr int kMaxDepth = 4;
  thread_local int depth = 0;
  UncaughtErrorEvent event(errorType, message, "    at " + where, errorID);
  if (depth < kMaxDepth) {
    ++depth;
    // The code space of the object whose code failed hears first, then its parents.
    std::vector<std::shared_ptr<Domain>> chain;
    if (auto* d = dynamic_cast<const DisplayObject*>(source); d && d->domain()) {
      for (auto dom = d->domain(); dom; dom = dom->parentShared()) chain.push_back(dom);
    } else if (rootDomain_) {
      chain.push_back(rootDomain_);
    }
    for (auto& dom : chain) {
      dom->dispatchAtTarget(event);
      if (event.propagationStopped()) break;
    }
    --depth;
  }
  if (!event.isDefaultPrevented())
    console_.print("Uncaught " + errorType + ": " + message + "\n" + event.trace);
}

void Runtime::guard(const std::string& where, const Object* source,
                    const std::function<void()>& fn) {
  try {
    fn();
  } catch (...) {
    reportError(std::current_exception(), where, source);
  }
}

}  // namespace engine
