/*
 * Runs one file's download through a URLLoader and repeats the loader's events on the record
 * itself. startLoad issues the request, the onLoader methods store what arrives and dispatch it,
 * and the record's own top-priority handlers then update the state ahead of other listeners.
 * complete feeds in data without a request but reports through the same "complete" event, so
 * overriding kinds process it alike.
 */
#include "foundation/res/Res.h"

#include <stdexcept>
#include <utility>

#include "engine/runtime/Runtime.h"
#include "foundation/res/ResManager.h"
#include "foundation/util/CallLater.h"

namespace shell {

Res::Res(std::string path) : path_(std::move(path)) {
  url_ = ResManager::getAbsoluteURL(path_);
  state_ = ResState::Idle;
  dataFormat_ = engine::URLLoaderDataFormat::BINARY;
  retired_ = -1;
  // The handlers are virtual, so an override in a derived class is what runs when the event
  // arrives.
  addEventListener(engine::Event::COMPLETE, this, &Res::completeHandler, false, kTopPriority);
  addEventListener(engine::ErrorEvent::IO_ERROR, this, &Res::ioErrorHandler, false, kTopPriority);
  addEventListener(engine::ErrorEvent::SECURITY_ERROR, this, &Res::securityErrorHandler, false,
                   kTopPriority);
  cacheable_ = true;
  // Counts creation as the first visit. Called from a constructor, this runs the version in Res
  // even if a derived class overrides it.
  markAsVisited();
}

Res::~Res() {
  if (loader_) loader_->close();
}

void Res::setDataFormat(const std::string& format) {
  if (format != engine::URLLoaderDataFormat::TEXT && format != engine::URLLoaderDataFormat::BINARY)
    throw std::invalid_argument("Res dataFormat must be \"text\" or \"binary\", not \"" + format +
                                "\"");
  dataFormat_ = format;
}

void Res::markAsVisited() {
  ++numVisited_;
  lastVisited_ = engine::Runtime::current().getTimer();
  if (dataFormat_ == engine::URLLoaderDataFormat::BINARY) position_ = 0;
}

void Res::securityErrorHandler(engine::Event&) {
  // Back to Idle, so that the record no longer counts as taken.
  state_ = ResState::Idle;
}

void Res::ioErrorHandler(engine::Event&) {
  state_ = ResState::Idle;
}

void Res::completeHandler(engine::Event&) {
  state_ = ResState::LoadComplete;
}

void Res::unsubscribeCompleteHandler() {
  removeEventListener(engine::Event::COMPLETE, this, &Res::completeHandler);
}

void Res::startLoad() {
  // The loader is built once and reused by later requests; the data format is passed each time
  // because it may have changed in between.
  if (!loader_) {
    loader_ = engine::make<engine::URLLoader>();
    loader_->addEventListener(engine::Event::COMPLETE, this, &Res::onLoaderComplete);
    loader_->addEventListener(engine::ErrorEvent::IO_ERROR, this, &Res::onLoaderError);
    loader_->addEventListener(engine::ErrorEvent::SECURITY_ERROR, this, &Res::onLoaderError);
    loader_->addEventListener(engine::ProgressEvent::PROGRESS, this, &Res::onLoaderProgress);
  }
  loader_->setDataFormat(dataFormat_);
  bytesLoaded_ = bytesTotal_ = 0;
  loader_->load(urlRequest());
  // Comes after load, so a load that throws is neither counted nor reported as started.
  noteRequestStarted();
}

void Res::noteRequestStarted() {
  // Starts at -1, so the first request makes it 0 and the first repeat 1.
  ++retired_;
  state_ = ResState::LoadInProgress;
  ResEvent started(ResEvent::START);
  dispatchEvent(started);
}

void Res::onLoaderComplete(engine::Event&) {
  data_ = loader_->data();
  position_ = 0;
  bytesLoaded_ = loader_->bytesLoaded();
  bytesTotal_ = loader_->bytesTotal();
  engine::Event done(engine::Event::COMPLETE);
  dispatchEvent(done);
}

void Res::onLoaderError(engine::Event& event) {
  // The clone keeps the event's type, so one method serves both I/O and security errors. Data from
  // an earlier successful request stays in place.
  auto copy = event.clone();
  dispatchEvent(*copy);
}

void Res::onLoaderProgress(engine::Event& event) {
  // The cast holds because this method is registered for "progress" alone.
  auto& progress = static_cast<engine::ProgressEvent&>(event);
  bytesLoaded_ = progress.bytesLoaded;
  bytesTotal_ = progress.bytesTotal;
  engine::ProgressEvent copy(engine::ProgressEvent::PROGRESS, bytesLoaded_, bytesTotal_);
  dispatchEvent(copy);
}

engine::URLRequest Res::urlRequest() const {
  engine::URLRequest request(url_);
  // maxAnswerBytes is virtual, so the bound follows the kind of record: 16 << 20, or 16777216
  // bytes, for an ImageRes.
  request.maxBytes = maxAnswerBytes();
  return request;
}

std::string Res::extension() const {
  auto dot = path_.rfind('.');
  return dot == std::string::npos ? path_ : path_.substr(dot);
}

void Res::complete(std::string data) {
  data_ = std::move(data);
  position_ = 0;
  // Taken: no queue slot may start a request for it while the report waits.
  if (state_ == ResState::Idle) state_ = ResState::LoadInProgress;
  callLater([life = lifeToken(), keep = strongRef(), this] {
    if (life.expired()) return;
    engine::Event done(engine::Event::COMPLETE);
    dispatchEvent(done);
  });
}

void Res::abandon(const std::string& reason) {
  // The console line appears at once, the event only later. The state is left as it is, so a
  // record marked LoadInProgress does not turn Idle here.
  engine::Runtime::current().console().print(reason);
  callLater([life = lifeToken(), keep = strongRef(), this, reason] {
    if (life.expired()) return;
    ResEvent given(ResEvent::ABANDON, false, false, reason);
    dispatchEvent(given);
  });
}

bool Res::dispose() {
  // Exceptions from close are swallowed so that "dispose" is still reported.
  try {
    if (loader_) loader_->close();
  } catch (...) {
    // A request that cannot be closed is left to finish on its own.
  }
  ResEvent disposed(ResEvent::DISPOSE);
  dispatchEvent(disposed);
  return true;
}

std::string Res::describe() const {
  return className() + " " + path_;
}

}  // namespace shell
