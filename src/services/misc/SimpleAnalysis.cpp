/*
 * Counts launches in a local shared object and posts them, carrying unacknowledged ones over to
 * the next report. setAnalytics opens the store, updates and flushes it, then sends the form. The
 * outcome arrives later: onComplete clears the pending count if the answer acknowledges it, while
 * onError only prints and leaves the count to grow. The instance holds the store and the loader
 * between these calls, and newUser and playTimes read that store, giving false and 0 until
 * setAnalytics has opened one.
 */
#include "services/misc/SimpleAnalysis.h"

#include <cstdlib>
#include <limits>

#include "engine/net/URLLoader.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/SharedObject.h"
#include "foundation/platform/SystemUtil.h"
#include "services/ServiceSettings.h"

namespace services {

namespace {

void print(const std::string& line) {
  engine::Runtime::current().console().print(line);
}

// The counts are 32-bit: one more launch than the largest stays the largest.
int countedOnce(int count) {
  return count == std::numeric_limits<int>::max() ? count : count + 1;
}

}  // namespace

bool SimpleAnalysis::acknowledges(const std::string& text) {
  size_t b = text.find_first_not_of(" \t\r\n");
  size_t e = text.find_last_not_of(" \t\r\n");
  // Text made up only of blanks gives npos, and substr would throw on that start.
  if (b == std::string::npos) return false;
  std::string t = text.substr(b, e - b + 1);
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  // The parse must reach the end of the text: "12" passes, "12abc" stops at the a, and "0" or NaN
  // fails the comparison.
  return end == t.c_str() + t.size() && v > 0;
}

SimpleAnalysis& SimpleAnalysis::getInstance() {
  static std::shared_ptr<SimpleAnalysis> instance = engine::make<SimpleAnalysis>();
  return *instance;
}

SimpleAnalysis::SimpleAnalysis() = default;

std::string SimpleAnalysis::storeName(const std::string& name, const std::string& id) {
  return std::string(shell::SystemUtil::isCN() ? "com.471." : "com.qedo") + name + id;
}

void SimpleAnalysis::setAnalytics(const std::string& id, const std::string& name) {
  ++calls_;
  appId_ = id;
  so_ = engine::SharedObject::getLocal(storeName(name, id));
  auto& d = so_->data();
  if (d.find("newUser") == d.end()) {
    d["cachePlayTimes"] = 1;
    d["newUser"] = true;
    d["playTimes"] = 1;
  } else {
    // cachePlayTimes holds the launches since the last acknowledgement: after two unanswered
    // launches this one sends 3, but after an acknowledgement it restarts from 0 and sends 1. No
    // answer resets playTimes.
    d["cachePlayTimes"] = countedOnce(so_->getInt("cachePlayTimes"));
    d["playTimes"] = countedOnce(so_->getInt("playTimes"));
    d["newUser"] = false;
  }
  so_->flush();

  engine::URLRequest request(ServiceSettings::publisherHost() + kPath);
  request.method = engine::URLRequestMethod::POST;
  request.maxBytes = kMaxServiceAnswerBytes;
  engine::URLVariables fields;
  fields.set("appID", id);
  fields.set("newUser", so_->getBool("newUser") ? "true" : "false");
  fields.set("cachePlayTimes", std::to_string(so_->getInt("cachePlayTimes")));
  request.data = fields;
  // The loader is kept for later calls, so its listeners are added once and not again with each
  // report.
  if (!loader_) {
    loader_ = engine::make<engine::URLLoader>();
    loader_->setDataFormat(engine::URLLoaderDataFormat::TEXT);
    loader_->addEventListener(engine::Event::COMPLETE, this, &SimpleAnalysis::onComplete);
    loader_->addEventListener(engine::ErrorEvent::IO_ERROR, this, &SimpleAnalysis::onError);
    loader_->addEventListener(engine::ErrorEvent::SECURITY_ERROR, this, &SimpleAnalysis::onError);
  }
  loader_->load(request);
}

void SimpleAnalysis::onComplete(engine::Event&) {
  const std::string& answer = loader_->data();
  print("统计发送成功：" + answer);
  if (!so_ || !acknowledges(answer)) return;
  so_->data()["newUser"] = false;
  so_->data()["cachePlayTimes"] = 0;
  so_->flush();
}

void SimpleAnalysis::onError(engine::Event& e) {
  auto* err = dynamic_cast<engine::TextEvent*>(&e);
  print("统计发送失败：" + (err ? err->text : e.type()));
}

bool SimpleAnalysis::newUser() const {
  return so_ && so_->getBool("newUser");
}

int SimpleAnalysis::playTimes() const {
  return so_ ? so_->getInt("playTimes") : 0;
}

}  // namespace services
