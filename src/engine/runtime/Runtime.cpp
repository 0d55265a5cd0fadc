#include "engine/runtime/Runtime.h"

#include <cxxabi.h>

#include <algorithm>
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
void advanceTree(DisplayObject& o, std::uint64_t tick) {
  if (auto* clip = o.asMovieClip()) clip->advanceFrame(tick);
  if (auto* c = o.asContainer()) {
    // Index walk: advancing a child changes only that child's own children.
    for (std::size_t i = 0; i < c->children().size(); ++i) {
      std::shared_ptr<DisplayObject> child = c->children()[i];
      advanceTree(*child, tick);
    }
  }
}

// The clips of a tree that have an action for this tick's step 3, parents
// before children. Off the display list only new clips have one: a clip that
// entered a frame on the stage and left it since drops that frame's action.
void collectWaiting(DisplayObject& o, std::uint64_t tick, bool freshOnly,
                    std::vector<std::shared_ptr<MovieClip>>& out) {
  if (auto* clip = o.asMovieClip()) {
    if (freshOnly ? clip->isFresh() : clip->hasWaitingAction(tick)) {
      if (auto s = clip->strongRef())
        out.push_back(std::static_pointer_cast<MovieClip>(std::move(s)));
    }
  }
  if (auto* c = o.asContainer())
    for (auto& child : c->children()) collectWaiting(*child, tick, freshOnly, out);
}
}  // namespace

void Runtime::advanceClips() {
  advanceTree(*stage_, tickCount_);
}

void Runtime::runFrameActions() {
  std::vector<std::shared_ptr<MovieClip>> order;
  collectWaiting(*stage_, tickCount_, false, order);
  // Clips created from code that are not on the display list run their
  // frame-1 actions too, after those on it: each tree off the list from its
  // root down, whatever kind of object holds them.
  if (!freshClips_.empty()) {
    auto fresh = std::move(freshClips_);
    freshClips_.clear();
    std::vector<std::shared_ptr<DisplayObject>> roots;
    std::unordered_set<const DisplayObject*> seen;
    for (MovieClip* f : fresh) {
      if (!f->isFresh()) continue;
      DisplayObject* root = f->root();
      if (root == stage_.get() || !seen.insert(root).second) continue;
      if (auto s = root->strongAs<DisplayObject>()) roots.push_back(std::move(s));
    }
    for (auto& root : roots) collectWaiting(*root, tickCount_, true, order);
  }
  for (auto& clip : order) clip->runWaitingAction(tickCount_);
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
  freshClips_.push_back(clip);
}

void Runtime::forgetClip(MovieClip* clip) {
  std::erase(freshClips_, clip);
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
