#pragma once

#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"

namespace services {

// The three advert networks as the advert manager needs them. Each raises its
// events on itself, by the names the network uses.
class AdMobExtension : public engine::EventDispatcher {
 public:
  static constexpr const char* FAILED_TO_RECEIVE_AD = "FAILED_TO_RECEIVE_AD";
  static constexpr const char* RECEIVED_AD = "RECEIVED_AD";
  static constexpr const char* SCREEN_PRESENTED = "SCREEN_PRESENTED";
  static constexpr const char* SCREEN_DISMISSED = "SCREEN_DISMISSED";
  static constexpr const char* LEAVE_APPLICATION = "LEAVE_APPLICATION";

  virtual bool isSupported() = 0;
  virtual void init(const std::string& key) = 0;
  virtual void showBanner(const std::string& type, const std::string& h, const std::string& v,
                          double x, double y) = 0;
  virtual void removeBanner() = 0;
  virtual void loadInterstitial(const std::string& key, bool showOnArrival) = 0;
  virtual bool isInterstitialReady() = 0;
  virtual void showInterstitial() = 0;
};

class BaiduExtension : public engine::EventDispatcher {
 public:
  static constexpr const char* BANNER_LEAVE_APPLICATION = "onBannerLeaveApplication";
  static constexpr const char* INTERSTITIAL_RECEIVE = "onInterstitialReceive";
  static constexpr const char* INTERSTITIAL_FAILED_RECEIVE = "onInterstitialFailedReceive";
  static constexpr const char* BANNER_FAILED_RECEIVE = "onBannerFailedReceive";
  static constexpr const char* INTERSTITIAL_DISMISS = "onInterstitialDismiss";

  virtual bool isSupported() = 0;
  virtual void setKeys(const std::string& key) = 0;
  // The size constant and the relative-position constant, by name.
  virtual void showBanner(const std::string& size, const std::string& position) = 0;
  virtual void hideBanner() = 0;
  virtual void loadInterstitial(const std::string& key) = 0;
  virtual void loadVideo() = 0;
  virtual bool isInterstitialReady() = 0;
  virtual void showInterstitial() = 0;
  virtual void showVideo(int mode, double x, double y, double w, double h) = 0;
};

class BaitongExtension : public engine::EventDispatcher {
 public:
  virtual bool isSupported() = 0;
  // A relative-position name of the Baidu extension, or "8".
  virtual void showBanner(const std::string& position) = 0;
  virtual void showMoreApps() = 0;
};

// The networks in use: the desktop stand-ins unless a test installs others.
struct AdNetworks {
  std::shared_ptr<AdMobExtension> admob;
  std::shared_ptr<BaiduExtension> baidu;
  std::shared_ptr<BaitongExtension> baitong;

  static AdNetworks& current();
  // Installs the desktop stand-ins, which report the device supported or not.
  static void useDesktopStandIns(bool supported);
};

}  // namespace services
