#pragma once

#include <memory>
#include <string>

#include "foundation/res/Res.h"
#include "foundation/res/ResLoader.h"
#include "shell/boot/QVGameEntry.h"

namespace shell {

// Joins the two boot conditions: the intro at its last frame and the host
// frame's module file loaded into the running code space.
class QVGameEntry_STL_AND : public QVGameEntry {
 public:
  explicit QVGameEntry_STL_AND(std::string videoClass);

  bool frame01Loaded() const { return frame01Loaded_; }

 protected:
  void onPreloadVideoLoaded() override;
  void onVideoLastFrame() override;

 private:
  void requestBoot();
  void onHostFrameFailed(engine::Event& event);
  void stopWatchingHostFrame();
  bool frame01Loaded_ = false;
  bool animationEnd_ = false;
  // While the host frame's file is on its way: the record and its queue.
  std::shared_ptr<Res> hostFrameRes_;
  std::shared_ptr<ResLoader> hostFrameQueue_;
};

// The application's own entry template.
class TargetEntry : public QVGameEntry_STL_AND {
 public:
  explicit TargetEntry(std::string videoClass) : QVGameEntry_STL_AND(std::move(videoClass)) {}
};

// The application's root, which the platform creates at launch.
class qvsdk_GTMain : public TargetEntry {
 public:
  qvsdk_GTMain();

 private:
  // Measures the screen before the templates are built.
  static std::string measureScreenFirst();
};

}  // namespace shell
