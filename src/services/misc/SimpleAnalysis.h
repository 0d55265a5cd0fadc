#pragma once

#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/net/URLRequest.h"

namespace engine {
class SharedObject;
class URLLoader;
}  // namespace engine

namespace services {

// The launch counter: counts the launches in a local store and reports them
// once per launch with a form POST to the publisher's "/ad/analysis.php";
// an answer that reads as a number above zero acknowledges them.
class SimpleAnalysis : public engine::EventDispatcher {
 public:
  static constexpr const char* kPath = "/ad/analysis.php";

  static SimpleAnalysis& getInstance();
  SimpleAnalysis();

  // Counts this launch in the store named prefix + `name` + `id` and posts it.
  void setAnalytics(const std::string& id, const std::string& name);
  bool newUser() const;
  int playTimes() const;
  int calls() const { return calls_; }
  // Whether an answer acknowledges the reported launches: its text reads
  // wholly as a number greater than zero (blanks around it allowed).
  static bool acknowledges(const std::string& answer);
  // The store name for `name` and `id` on this device's language.
  static std::string storeName(const std::string& name, const std::string& id);

 private:
  void onComplete(engine::Event& e);
  void onError(engine::Event& e);

  std::shared_ptr<engine::SharedObject> so_;
  std::shared_ptr<engine::URLLoader> loader_;
  std::string appId_;
  int calls_ = 0;
};

}  // namespace services
