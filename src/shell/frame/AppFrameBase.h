#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"

namespace services {
class CrossPromotionWindow;
}

namespace shell {

class Res;
class VirtualCrossController;

// The reusable host frame: stage set-up, publishing services, back key,
// activation and debug screenshots.
class AppFrameBase : public engine::MovieClip {
 public:
  AppFrameBase();
  ~AppFrameBase() override;

  // A picture of the whole stage from the current host frame, or null before one exists.
  static std::shared_ptr<engine::BitmapData> screenshot();
  // Raises the bubbling stage event "gameReady".
  void gameReady();

  bool canExit() const { return canExit_; }
  bool canShowPromo() const { return canShowPromo_; }

 protected:
  virtual void setupStage();
  virtual void initializeJoyPad();
  virtual void getPhotoHandler(engine::Event& e);
  virtual std::shared_ptr<engine::BitmapData> getScreenBmpdata();
  virtual void handleKeys(engine::Event& e);
  virtual void onUserPressBack();
  virtual void exit();
  virtual void initializeSound() {}
  virtual void initializeAd();
  virtual void addCrossAds();
  virtual void loadCP(const std::string& url);
  virtual void fillCrossAd(const std::shared_ptr<Res>& res);
  virtual void showPromotion();
  virtual void onDeactive(engine::Event& e);
  virtual void onActive(engine::Event& e);
  virtual void crossPromotionHandler(engine::Event& e);

  std::shared_ptr<services::CrossPromotionWindow> window_;
  std::shared_ptr<VirtualCrossController> joypad_;

 private:
  void addedToStageHandler(engine::Event& e);
  void onStageKeyUp(engine::Event& e);
  void notifyTomorrow() {}

  static inline AppFrameBase* instance_ = nullptr;  // the most recent host frame
  bool canExit_ = false;
  bool canShowPromo_ = false;
};

}  // namespace shell
