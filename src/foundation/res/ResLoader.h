#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "foundation/res/Res.h"
#include "foundation/res/ResLoaderNames.h"

namespace shell {

struct ResLoaderState {
  static constexpr int Idle = 1;
  static constexpr int Busy = 2;
};

// A named loader queue: runs up to threadsMax downloads at once over its
// current batch, retries a failing record at once (three requests in all),
// files every completed record in the resource manager's cache before the
// requester hears of it, and reports "complete" when the batch has finished.
//
// Events: "progress" and "start" (passed on from a record), "ioError" (a
// ResErrorEvent: a record failed for good, or gave up on its data) and
// "complete" (the batch finished). A security refusal of a request counts as
// a failed request, like an I/O error.
class ResLoader : public engine::EventDispatcher {
 public:
  static constexpr int DefaultThreads = 1;
  static constexpr int DefaultMaxRetires = 1;

  explicit ResLoader(std::string name);
  ~ResLoader() override;

  // The queue of that name, created (and reset) on first use; it lives until
  // resetAll().
  static std::shared_ptr<ResLoader> getInstance(
      const std::string& name = ResLoaderNames::BlockUserOperation);
  // Puts a queue into the table under a name, replacing any there.
  static void registerQueue(const std::string& name, std::shared_ptr<ResLoader> loader);
  // Forgets every queue (for tests).
  static void resetAll();

  void addRes(const std::shared_ptr<Res>& res);
  void start(int threadsMax = DefaultThreads);
  void loadNext();
  std::shared_ptr<Res> getIdleRes() const;
  // The first cacheable, completed record of the batch with this path.
  std::shared_ptr<Res> getSamePathRes(const std::string& path) const;
  void reset();
  // Removes every element that is `value`, scanning from the end; returns
  // how many were removed.
  static int removeValueFromArray(std::vector<std::shared_ptr<Res>>& arr, const Res* value);

  const std::string& name() const { return name_; }
  const std::vector<std::shared_ptr<Res>>& resList() const { return resList_; }
  const std::vector<std::shared_ptr<Res>>& resLoadingList() const { return resLoadingList_; }
  int threadsRunning() const { return threadsRunning_; }
  int threadsMax() const { return threadsMax_; }
  int threadsIdle() const { return threadsMax_ - threadsRunning_; }
  int resTotal() const { return static_cast<int>(resList_.size()); }
  int resLoaded() const { return resLoaded_; }
  int maxRetires() const { return maxRetires_; }
  int state() const { return state_; }

  std::string describe() const override { return "ResLoader " + name_; }

 private:
  void onResComplete(engine::Event& event);
  void onResError(engine::Event& event);
  void onResAbandon(engine::Event& event);
  void onResPassOn(engine::Event& event);
  std::shared_ptr<Res> find(const engine::Event& event) const;
  void unsubscribe(Res& res);
  // A record finished for good without completing.
  void fail(const std::shared_ptr<Res>& res, const engine::Event& cause);
  void check();

  std::string name_;
  std::vector<std::shared_ptr<Res>> resList_;
  std::vector<std::shared_ptr<Res>> resLoadingList_;
  int threadsRunning_ = 0;
  int threadsMax_ = 0;
  int resLoaded_ = 0;
  int maxRetires_ = DefaultMaxRetires;
  int state_ = ResLoaderState::Idle;

  static std::map<std::string, std::shared_ptr<ResLoader>> loaders_;
};

}  // namespace shell
