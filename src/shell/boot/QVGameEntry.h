#pragma once

#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "shell/boot/AppBase.h"

namespace shell {

// The entry template: white backdrop, intro, boot into the host frame, and
// the clean-up once the host frame reports "gameReady".
class QVGameEntry : public AppBase {
 public:
  // `videoClass` names the intro clip in the running code space; empty: no intro.
  explicit QVGameEntry(std::string videoClass);

  // Class-wide: the intro's root clip once it has loaded.
  static inline std::weak_ptr<engine::MovieClip> videoObj;
  // Jumps the intro to its last frame as soon as it has loaded.
  static inline bool skipIntro = false;

  bool animationEnd() const { return animationEnd_; }
  bool gameReadyArrived() const { return gameReady_; }

 protected:
  virtual void onVideoLastFrame() {}
  virtual void onPreloadVideoLoaded() {}
  // Starts the host frame, after the preload list `resTxt` when that file exists.
  virtual void boot(const std::string& resTxt = "");
  // The application cannot start (its host frame is missing or does not
  // load): reports `problem` as an uncaught error, writes it to the console
  // and asks to exit with code 1 rather than wait on "Loading..." for ever.
  void failToStart(const std::string& problem);

 private:
  void addedToStage(engine::Event& e);
  void videoLoaded();
  void videoLastFrame();
  void removeVideo(engine::Event& e);
  void drawBg();
  void removeBg();
  void addLoading();
  void removeLoading();
  void createHostFrame();

  std::string videoClass_;
  bool animationEnd_ = false;
  bool gameReady_ = false;
  std::shared_ptr<engine::Shape> bgShape_;
  std::shared_ptr<engine::TextField> loadingText_;
  std::shared_ptr<engine::Sprite> videoContainer_;
};

}  // namespace shell
