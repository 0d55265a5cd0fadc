/*
 * Runs a batch of records through a limited number of download slots. After start, the records'
 * own events drive the queue: a completion, error or abandonment frees a slot and ends in check,
 * which either fills slots through loadNext or announces the end and resets. Records stay in
 * resList_ until that reset and resLoaded_ counts failed ones too, so the batch is over when the
 * count equals the list's size.
 */
#include "foundation/res/ResLoader.h"

#include <algorithm>
#include <utility>

#include "foundation/res/ResManager.h"

namespace shell {

std::map<std::string, std::shared_ptr<ResLoader>> ResLoader::loaders_;

namespace {
constexpr int kStreamError = 2032;
}  // namespace

ResLoader::ResLoader(std::string name) : name_(std::move(name)) {
  reset();
}

ResLoader::~ResLoader() {
  // Records may outlive the queue, in the cache for one, and their listeners refer to this object,
  // so they must go before it does.
  for (auto& res : resList_) unsubscribe(*res);
}

std::shared_ptr<ResLoader> ResLoader::getInstance(const std::string& name) {
  auto& slot = loaders_[name];
  if (!slot) slot = engine::make<ResLoader>(name);
  return slot;
}

void ResLoader::registerQueue(const std::string& name, std::shared_ptr<ResLoader> loader) {
  loaders_[name] = std::move(loader);
}

void ResLoader::resetAll() {
  // Moved out first, so destructors that run see an empty table.
  auto old = std::move(loaders_);
  loaders_.clear();
  old.clear();
}

void ResLoader::addRes(const std::shared_ptr<Res>& res) {
  if (!res) return;
  // Priority, not registration order, puts these handlers ahead of the requester's: getResAsync
  // adds its listener first, yet the record must be cached before that one runs.
  const int top = Res::kTopPriority;
  res->addEventListener(engine::ErrorEvent::IO_ERROR, this, &ResLoader::onResError, false, top);
  res->addEventListener(engine::ErrorEvent::SECURITY_ERROR, this, &ResLoader::onResError, false,
                        top);
  res->addEventListener(engine::ProgressEvent::PROGRESS, this, &ResLoader::onResPassOn, false, top);
  res->addEventListener(engine::Event::COMPLETE, this, &ResLoader::onResComplete, false, top);
  res->addEventListener(ResEvent::START, this, &ResLoader::onResPassOn, false, top);
  res->addEventListener(ResEvent::ABANDON, this, &ResLoader::onResAbandon, false, top);
  resList_.push_back(res);
}

void ResLoader::unsubscribe(Res& res) {
  res.removeEventListener(engine::ErrorEvent::IO_ERROR, this, &ResLoader::onResError);
  res.removeEventListener(engine::ErrorEvent::SECURITY_ERROR, this, &ResLoader::onResError);
  res.removeEventListener(engine::ProgressEvent::PROGRESS, this, &ResLoader::onResPassOn);
  res.removeEventListener(engine::Event::COMPLETE, this, &ResLoader::onResComplete);
  res.removeEventListener(ResEvent::START, this, &ResLoader::onResPassOn);
  res.removeEventListener(ResEvent::ABANDON, this, &ResLoader::onResAbandon);
}

void ResLoader::start(int threadsMax) {
  threadsMax_ = threadsMax;
  if (!resList_.empty()) {
    loadNext();
  } else {
    engine::Event done(engine::Event::COMPLETE);
    dispatchEvent(done);
  }
}

void ResLoader::loadNext() {
  state_ = ResLoaderState::Busy;
  while (threadsIdle() > 0) {
    auto res = getIdleRes();
    if (!res) break;
    // Slot and list are updated before the load begins, so a report from inside that call has a
    // slot to give back. If it ends the batch, reset sets threadsMax_ to 0 and this loop stops.
    ++threadsRunning_;
    resLoadingList_.push_back(res);
    // With one slot the records run in turn, so an earlier one with the same path may already hold
    // the data and spare a request.
    std::shared_ptr<Res> same = threadsMax_ == 1 ? getSamePathRes(res->path()) : nullptr;
    if (same) {
      res->complete(same->data());
    } else {
      res->startLoad();
    }
    if (res->bytesTotal() > 0) {
      engine::ProgressEvent progress(engine::ProgressEvent::PROGRESS, res->bytesLoaded(),
                                     res->bytesTotal());
      dispatchEvent(progress);
    }
  }
}

std::shared_ptr<Res> ResLoader::getIdleRes() const {
  for (auto& res : resList_)
    if (res->state() == ResState::Idle) return res;
  return nullptr;
}

std::shared_ptr<Res> ResLoader::getSamePathRes(const std::string& path) const {
  if (path.empty()) return nullptr;
  for (auto& res : resList_)
    if (res->cacheable() && res->state() == ResState::LoadComplete && res->path() == path)
      return res;
  return nullptr;
}

void ResLoader::reset() {
  maxRetires_ = DefaultMaxRetires;
  threadsRunning_ = 0;
  threadsMax_ = 0;
  resLoaded_ = 0;
  auto batch = std::move(resList_);
  resList_.clear();
  // A download still under way is no longer heard by this queue; nothing here stops it.
  for (auto& res : batch) unsubscribe(*res);
  resLoadingList_.clear();
  state_ = ResLoaderState::Idle;
}

int ResLoader::removeValueFromArray(std::vector<std::shared_ptr<Res>>& arr, const Res* value) {
  int removed = 0;
  // From the end, because erase shifts the elements behind it: for a, b, b the indexes 2 and 1 go,
  // and index 0 is still a.
  for (auto i = arr.size(); i-- > 0;) {
    if (arr[i].get() == value) {
      arr.erase(arr.begin() + static_cast<std::ptrdiff_t>(i));
      ++removed;
    }
  }
  return removed;
}

std::shared_ptr<Res> ResLoader::find(const engine::Event& event) const {
  const auto* target = event.target();
  for (auto& res : resList_)
    if (static_cast<const engine::EventDispatcher*>(res.get()) == target) return res;
  return nullptr;
}

void ResLoader::onResPassOn(engine::Event& event) {
  if (!hasEventListener(event.type())) return;
  // The event is still being dispatched by the record, so the queue sends a copy of its own.
  auto copy = event.clone();
  dispatchEvent(*copy);
}

void ResLoader::onResComplete(engine::Event& event) {
  auto res = find(event);
  if (!res) return;
  removeValueFromArray(resLoadingList_, res.get());
  unsubscribe(*res);
  ++resLoaded_;
  --threadsRunning_;
  ResManager::addRes(res);
  check();
}

void ResLoader::onResError(engine::Event& event) {
  auto res = find(event);
  if (!res) return;
  // The record's own handler has already put it back to Idle; unless this was
  // its last try, the next free slot (this one) takes it again at once.
  --threadsRunning_;
  removeValueFromArray(resLoadingList_, res.get());
  // With the limit at 1, a record whose retired() is 2 fails; at 1 it stays in the batch, where
  // loadNext prefers it to idle records further back.
  if (res->retired() > maxRetires_) fail(res, event);
  check();
}

void ResLoader::onResAbandon(engine::Event& event) {
  auto res = find(event);
  // A record in Error has been counted already; a second count would carry resLoaded_ past the
  // total, which check tests by equality.
  if (!res || res->state() == ResState::Error) return;
  --threadsRunning_;
  removeValueFromArray(resLoadingList_, res.get());
  fail(res, event);
  check();
}

void ResLoader::fail(const std::shared_ptr<Res>& res, const engine::Event& cause) {
  ++resLoaded_;
  res->setState(ResState::Error);
  unsubscribe(*res);
  // Stands when the cause brings no text: "a.png" abandoned without a reason reports "a.png will
  // not be loaded" and 2032.
  std::string text = res->path() + " will not be loaded";
  int errorID = kStreamError;
  if (auto* error = dynamic_cast<const engine::ErrorEvent*>(&cause)) {
    text = error->text;
    errorID = error->errorID;
  } else if (auto* given = dynamic_cast<const ResEvent*>(&cause); given && !given->reason.empty()) {
    text = given->reason;
  }
  // Passed on only to those who listen: a failure is never an uncaught error.
  if (!hasEventListener(engine::ErrorEvent::IO_ERROR)) return;
  ResErrorEvent failed(engine::ErrorEvent::IO_ERROR, std::move(text), errorID, res);
  dispatchEvent(failed);
}

void ResLoader::check() {
  if (resLoaded_ == resTotal()) {
    engine::Event done(engine::Event::COMPLETE);
    // Listeners run before the reset, so they still see the finished batch and its counts.
    dispatchEvent(done);
    reset();
  } else {
    loadNext();
  }
}

}  // namespace shell
