#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/net/URLRequest.h"
#include "games/common/links/LinkSettings.h"

namespace common::links {

// The state and portal choice that both forms of a game's link handler share.
// Everything is class-wide; `Tag` gives each game (and each loaded copy of
// its module) a copy of its own.
template <class Tag>
class URLHandlerState {
 public:
  using Request = std::optional<engine::URLRequest>;
  using CategoryTable = std::map<std::string, std::map<std::string, std::string>>;

  // The portal code last given to setPortal ("FNP", "RAZ", "GP", "APPS", "AZS").
  static inline std::string PORTAL;
  // The same field, under the name the first builds used.
  static inline std::string& portal = PORTAL;
  // The category whose portal page is the "RAZ" more-games link. Only a name
  // of the category table is used; anything else leaves the portal's home page.
  static inline std::string CATEGORY;

  // The current links, chosen by setPortal.
  static inline std::string playmoregamesURL;
  static inline std::string addgamesURL;
  static inline std::string mainsiteURL = LinkSettings::kFNPHome;
  static inline std::string FBURL;
  static inline std::string siteURL = LinkSettings::kCompanySite;

  // Requests prepared by setPortal from the current links; unset before it.
  static inline Request playmoregamesURLRequest;
  static inline Request addmoreURLRequest;
  static inline Request siteURLRequest;
  static inline Request mainsiteURLRequest;
  static inline Request FBURLRequest;

  // category -> "FNP"/"RAZ" -> link; built by the constructor.
  static inline CategoryTable categoryArray;

  // The categories of the RAZ portal; "baby-tovi" is the franchise's own.
  static constexpr std::array<const char*, 9> kRAZCategories = {
      "doctor",    "pet",  "baby-care", "grooming", "learning",
      "preschool", "kids", "party",     "adventure"};
  static constexpr const char* kFranchiseCategory = "baby-tovi";

  // Records the portal and prepares the requests from its links. Store codes
  // change only the more-games and main-site links; an unknown code changes
  // no link. The requests are rebuilt in every case.
  static void setPortal(const std::string& portalName) {
    PORTAL = portalName;
    if (portalName == "FNP") {
      playmoregamesURL = LinkSettings::kFNPFranchiseGames;
      addgamesURL = LinkSettings::kFNPDownloads;
      mainsiteURL = LinkSettings::kFNPHome;
      FBURL = LinkSettings::kFNPFacebook;
    } else if (portalName == "RAZ") {
      playmoregamesURL = RAZMore();
      addgamesURL = LinkSettings::kRAZDownloads;
      mainsiteURL = LinkSettings::kRAZHome;
      FBURL = LinkSettings::kRAZFacebook;
    } else if (portalName == "GP" || portalName == "APPS" || portalName == "AZS") {
      playmoregamesURL = portalName == "GP"     ? LinkSettings::kGPDeveloperPage
                         : portalName == "APPS" ? LinkSettings::kAPPSMore
                                                : LinkSettings::kAZSMore;
      mainsiteURL = LinkSettings::kRAZHome;
    }
    playmoregamesURLRequest = engine::URLRequest(playmoregamesURL);
    addmoreURLRequest = engine::URLRequest(addgamesURL);
    siteURLRequest = engine::URLRequest(siteURL);
    mainsiteURLRequest = engine::URLRequest(mainsiteURL);
    FBURLRequest = engine::URLRequest(FBURL);
  }

  // The "RAZ" more-games link, formed when the handler is built.
  static const std::string& RAZMore() { return razMore_; }

  // Everything back to its first value. For tests and a fresh run.
  static void resetState() {
    PORTAL.clear();
    CATEGORY.clear();
    playmoregamesURL.clear();
    addgamesURL.clear();
    mainsiteURL = LinkSettings::kFNPHome;
    FBURL.clear();
    siteURL = LinkSettings::kCompanySite;
    playmoregamesURLRequest.reset();
    addmoreURLRequest.reset();
    siteURLRequest.reset();
    mainsiteURLRequest.reset();
    FBURLRequest.reset();
    categoryArray.clear();
    razMore_.clear();
  }

 protected:
  // What the constructor of either form does: the "RAZ" more-games link and
  // the category table.
  static void buildTables() {
    razMore_ = isRAZCategory(CATEGORY) ? razCategoryPage(CATEGORY) : LinkSettings::kRAZHome;
    categoryArray.clear();
    for (const char* name : kRAZCategories)
      categoryArray[name] = {{"FNP", ""}, {"RAZ", razCategoryPage(name)}};
    categoryArray[kFranchiseCategory] = {{"FNP", LinkSettings::kFNPFranchiseGames}, {"RAZ", ""}};
  }

  // The address of a request, or "" when it is unset.
  static std::string addressOf(const Request& request) { return request ? request->url : ""; }

 private:
  static bool isRAZCategory(const std::string& name) {
    for (const char* c : kRAZCategories)
      if (name == c) return true;
    return false;
  }
  static std::string razCategoryPage(const std::string& name) {
    return std::string(LinkSettings::kRAZAddress) + "/" + name + "-games";
  }

  static inline std::string razMore_;
};

}  // namespace common::links
