#pragma once

#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "services/ad/AdNetworks.h"

namespace services {

// The desktop's stand-ins for the advert networks: visible boxes on the
// stage. A banner is a box "adBanner" of its type's size at its place, on top
// of the stage and taking no taps, with a text "adText"; an interstitial's
// load ends at the next tick (failing, as a network's does, when it names no
// ad unit: an empty key), and a shown one is a stage-sized modal box
// "adInterstitial" that its "adClose" dismisses. Baitong's more-apps page is
// such a box, "adMoreApps".
namespace standin {

// The window rows the desktop keeps under the stage for the banner box, so
// that it covers nothing of the app (set on the stage by the app at start).
// A banner too tall for the strip, or a stage without one, stands on the stage
// at its place.
inline constexpr int kBannerStripRows = 50;

// The box's width and height for a banner type; "BANNER" for unknown names.
void bannerSize(const std::string& type, double& w, double& h);
// A banner box placed by horizontal and vertical place names (LEFT, CENTER,
// RIGHT; TOP, CENTER or MIDDLE, BOTTOM): in the strip under the current stage
// when it fits there, else on the stage.
void showBannerBox(const std::string& text, const std::string& type, const std::string& h,
                   const std::string& v);
void removeBannerBox();
// A modal box of the stage's size; `closed` runs when its adClose is tapped.
void showModalBox(const std::string& name, const std::string& text, std::function<void()> closed);
// A call that raises `type` on `on` while it lives.
std::function<void()> raiser(engine::EventDispatcher& on, const char* type);
// Sets `ready` and raises `type` on `on` at the next frame tick.
void readyNextTick(engine::EventDispatcher& on, bool& ready, const char* type);
// Raises the failure `type`, saying `why`, on `on` at the next frame tick.
void failNextTick(engine::EventDispatcher& on, const char* type, const std::string& why);

}  // namespace standin

class DesktopAdMob : public AdMobExtension {
 public:
  explicit DesktopAdMob(bool supported) : supported_(supported) {}
  bool isSupported() override { return supported_; }
  void init(const std::string&) override {}
  void showBanner(const std::string& type, const std::string& h, const std::string& v, double,
                  double) override;
  void removeBanner() override;
  void loadInterstitial(const std::string& key, bool showOnArrival) override;
  bool isInterstitialReady() override { return ready_; }
  void showInterstitial() override;

 private:
  bool supported_;
  bool ready_ = false;
  std::string key_;
};

class DesktopBaidu : public BaiduExtension {
 public:
  explicit DesktopBaidu(bool supported) : supported_(supported) {}
  bool isSupported() override { return supported_; }
  void setKeys(const std::string&) override {}
  void showBanner(const std::string& size, const std::string& position) override;
  void hideBanner() override;
  void loadInterstitial(const std::string& key) override;
  void loadVideo() override;
  bool isInterstitialReady() override { return ready_; }
  void showInterstitial() override;
  void showVideo(int mode, double x, double y, double w, double h) override;

 private:
  void loaded();
  bool supported_;
  bool ready_ = false;
  std::string key_;
};

class DesktopBaitong : public BaitongExtension {
 public:
  explicit DesktopBaitong(bool supported) : supported_(supported) {}
  bool isSupported() override { return supported_; }
  void showBanner(const std::string& position) override;
  void showMoreApps() override;

 private:
  bool supported_;
};

}  // namespace services
