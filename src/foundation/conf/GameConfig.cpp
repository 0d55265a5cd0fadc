/*
 * Turns the record's text into a list of paths and loads them one at a time. completeHandler
 * parses the text and starts runStep, which requests one entry; entryDone or onEntryFailed ends
 * the wait through next, which schedules the following runStep. step_, waiting_ and waitingFor_
 * tell which answer is still expected. The record's own complete event is dispatched once the
 * index has passed the last entry.
 */
#include "foundation/conf/GameConfig.h"

#include <utility>

#include "engine/runtime/Runtime.h"
#include "foundation/res/ResLoader.h"
#include "foundation/res/ResManager.h"
#include "foundation/util/CallLater.h"
#include "foundation/util/StringUtil.h"

namespace shell {

GameConfig::GameConfig(std::string path) : Res(std::move(path)) {
  setDataFormat(engine::URLLoaderDataFormat::TEXT);
}

std::vector<std::string> GameConfig::parseList(const std::string& text, std::size_t limit) {
  std::vector<std::string> entries;
  for (const std::string& raw : StringUtil::splitLines(text)) {
    std::string line = StringUtil::trim(raw);
    if (line.empty() || line.front() == '#') continue;
    for (const std::string& piece : StringUtil::split(line, ",")) {
      if (entries.size() == limit) return entries;
      entries.push_back(StringUtil::trim(piece));
    }
  }
  return entries;
}

void GameConfig::completeHandler(engine::Event& event) {
  unsubscribeCompleteHandler();
  event.stopImmediatePropagation();
  // One entry beyond the maximum is asked for, so that a list of 4097 or more can be told from one
  // of exactly 4096.
  entries_ = parseList(data(), kMaxEntries + 1);
  if (entries_.size() > kMaxEntries) {
    engine::Runtime::current().console().print(
        path() + ": more than " + std::to_string(kMaxEntries) +
        " entries; the list is refused and start-up goes on without it");
    entries_.clear();
  }
  ResLoader::getInstance(kEntryLoader)
      ->addEventListener(engine::ErrorEvent::IO_ERROR, this, &GameConfig::onEntryFailed);
  step_ = 0;
  callLater([life = lifeToken(), keep = strongRef(), this] {
    if (!life.expired()) runStep(0);
  });
}

void GameConfig::runStep(std::size_t index) {
  step_ = index;
  if (index >= entries_.size()) {
    ResLoader::getInstance(kEntryLoader)
        ->removeEventListener(engine::ErrorEvent::IO_ERROR, this, &GameConfig::onEntryFailed);
    errorCode_ = 0;
    engine::Event done(engine::Event::COMPLETE);
    dispatchEvent(done);
    return;
  }
  // Set before the request, since a cached entry calls entryDone from inside getResAsync; set
  // afterwards, that answer would be ignored and the list would stop here.
  waiting_ = true;
  waitingFor_.reset();
  std::weak_ptr<const int> life = lifeToken();
  auto res = ResManager::getResAsync(entries_[index], [life, this, index](const auto&) {
    if (!life.expired()) entryDone(index);
  });
  // A cached entry has called back already.
  if (waiting_ && step_ == index) waitingFor_ = std::move(res);
}

void GameConfig::entryDone(std::size_t index) {
  if (!waiting_ || index != step_) return;
  next();
}

void GameConfig::onEntryFailed(engine::Event& event) {
  auto* failed = dynamic_cast<ResErrorEvent*>(&event);
  // The queue's error may concern another resource, so only the one being waited for moves the
  // list on.
  if (!failed || !waiting_ || !waitingFor_ || failed->res != waitingFor_) return;
  engine::Runtime::current().console().print(path() + ": \"" + entries_[step_] +
                                             "\" could not be loaded; going on without it (" +
                                             failed->text + ")");
  next();
}

void GameConfig::next() {
  // Cleared at once, so a second answer for this entry cannot skip the next one.
  waiting_ = false;
  waitingFor_.reset();
  std::size_t following = step_ + 1;
  callLater([life = lifeToken(), keep = strongRef(), this, following] {
    if (!life.expired()) runStep(following);
  });
}

}  // namespace shell
