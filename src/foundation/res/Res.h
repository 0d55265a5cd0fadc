#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/net/URLLoader.h"
#include "engine/net/URLRequest.h"
#include "foundation/res/ResEvent.h"
#include "foundation/res/ResState.h"

namespace shell {

// One file fetched through the resource manager: the download, its state and
// the data received. It raises the download's "complete", "ioError",
// "securityError" and "progress" on itself, plus "start" at every request.
//
// Its own handlers of "complete", "ioError" and "securityError" are
// registered first and at the highest priority, so they run before the loader
// queue's and the requester's. A kind that works on the data before
// reporting overrides completeHandler: it calls unsubscribeCompleteHandler(),
// stops the event at once (stopImmediatePropagation), does its work and then
// dispatches "complete" on itself; only that second event reaches the queue
// and the requester.
class Res : public engine::EventDispatcher {
 public:
  // Listeners that must run before everyone else's use this priority.
  static constexpr int kTopPriority = 0x7fffffff;

  explicit Res(std::string path);
  ~Res() override;

  // The key under which the manager caches the record.
  const std::string& path() const { return path_; }
  // The address requested: the path after the absolute-URL rule.
  const std::string& url() const { return url_; }
  int state() const { return state_; }
  void setState(int state) { state_ = state; }
  // May lend its data to a same-path record of a single-slot queue.
  bool cacheable() const { return cacheable_; }
  void setCacheable(bool cacheable) { cacheable_ = cacheable; }
  // One less than the number of requests made so far.
  int retired() const { return retired_; }
  int numVisited() const { return numVisited_; }
  std::int64_t lastVisited() const { return lastVisited_; }

  // What was received: bytes, or UTF-8 text when the data format is "text".
  const std::string& data() const { return data_; }
  // Read position within byte data; rewound whenever the record is handed out.
  std::size_t position() const { return position_; }
  void setPosition(std::size_t position) { position_ = position; }
  const std::string& dataFormat() const { return dataFormat_; }
  // "binary" or "text"; throws std::invalid_argument for anything else.
  void setDataFormat(const std::string& format);
  double bytesLoaded() const { return bytesLoaded_; }
  // The announced size, 0 while unknown.
  double bytesTotal() const { return bytesTotal_; }

  // One more hand-out: counts it, stamps the time and rewinds byte data.
  virtual void markAsVisited();
  // Issues one request for url().
  virtual void startLoad();
  // The path from its last "." on ("." included); the whole path without one.
  std::string extension() const;
  engine::URLRequest urlRequest() const;
  // The largest answer a request of this record takes; past it the request
  // fails with an I/O error naming the bound. A listed file by default.
  static constexpr std::uint64_t kMaxFileBytes = platform::net::kDefaultMaxAnswerBytes;
  virtual std::uint64_t maxAnswerBytes() const { return kMaxFileBytes; }
  // Takes `data` as if downloaded and reports "complete" on the next tick.
  virtual void complete(std::string data);
  // Stops a running request and reports "dispose".
  virtual bool dispose();

  std::string describe() const override;

 protected:
  virtual void securityErrorHandler(engine::Event& event);
  virtual void ioErrorHandler(engine::Event& event);
  virtual void completeHandler(engine::Event& event);

  // Removes the record's own completeHandler from "complete".
  void unsubscribeCompleteHandler();
  // Reports on the next tick that the record will never complete, after
  // writing `reason` to the console.
  void abandon(const std::string& reason);
  void setData(std::string data) { data_ = std::move(data); }
  // What every request does after it was issued: counts it, marks the record
  // LoadInProgress and reports "start".
  void noteRequestStarted();

 private:
  friend class ResManager;  // fills records from its in-memory file table
  void onLoaderComplete(engine::Event& event);
  void onLoaderError(engine::Event& event);
  void onLoaderProgress(engine::Event& event);

  std::string path_;
  std::string url_;
  int state_ = ResState::Idle;
  bool cacheable_ = true;
  int retired_ = -1;
  int numVisited_ = 0;
  std::int64_t lastVisited_ = 0;
  std::string data_;
  std::size_t position_ = 0;
  std::string dataFormat_ = engine::URLLoaderDataFormat::BINARY;
  double bytesLoaded_ = 0;
  double bytesTotal_ = 0;
  std::shared_ptr<engine::URLLoader> loader_;
};

}  // namespace shell
