#pragma once

namespace common::links {

// Every web address that a link handler, a screen or a link clip opens, named
// by its role. They are fixed here and never put together from outside input.
struct LinkSettings {
  // The maker's web portal.
  static constexpr const char* kFNPHome = "https://www.fnp-portal.example/";
  static constexpr const char* kFNPFranchiseGames =
      "https://www.fnp-portal.example/baby-tovi-games";
  static constexpr const char* kFNPDownloads = "https://www.fnp-portal.example/download";
  static constexpr const char* kFNPFacebook = "https://www.facebook.com/fnp.portal.example";
  // The franchise's web portal; its category pages are "<address>/<category>-games".
  static constexpr const char* kRAZAddress = "https://www.raz-portal.example";
  static constexpr const char* kRAZHome = "https://www.raz-portal.example/";
  static constexpr const char* kRAZDownloads = "https://www.raz-portal.example/download";
  static constexpr const char* kRAZFacebook = "https://www.facebook.com/raz.portal.example";
  // The stores' pages of the maker's apps.
  static constexpr const char* kGPDeveloperPage =
      "https://play.google.com/store/apps/developer?id=Maker+Example";
  static constexpr const char* kAPPSMore = "";  // the iOS store has no more-games page
  static constexpr const char* kAZSMore =
      "https://www.amazon.com/s?i=mobile-apps&rh=p_4%3AMaker+Example";
  // The maker's company site.
  static constexpr const char* kCompanySite = "https://www.maker.example/";
};

}  // namespace common::links
