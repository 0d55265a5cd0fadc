/*
 * Builds the table of store and portal links for the other titles, keyed first by title and then
 * by portal code. The hosts are fixed when the file is compiled, and the macros join them with
 * each title's own part of the address.
 */
#include "games/crumpla/standalone/GameURL.h"

// The channels' hosts: build options with these defaults.
#ifndef TOVI_TITLE_FNP_HOST
#define TOVI_TITLE_FNP_HOST "www.fnp-portal.example"
#endif
#ifndef TOVI_TITLE_RAZ_HOST
#define TOVI_TITLE_RAZ_HOST "www.raz-portal.example"
#endif
#ifndef TOVI_TITLE_GP_HOST
#define TOVI_TITLE_GP_HOST "play.store.example"
#endif
#ifndef TOVI_TITLE_APPS_HOST
#define TOVI_TITLE_APPS_HOST "apps.store.example"
#endif
#ifndef TOVI_TITLE_AZS_HOST
#define TOVI_TITLE_AZS_HOST "www.azs-store.example"
#endif

namespace crumpla::standalone {

namespace {

// These macros rely on the joining of adjacent string literals, so the hosts and each argument
// must be literals, not variables. FNP("magic-garden") ends in "/magic-garden.html".
#define FNP(slug) "http://" TOVI_TITLE_FNP_HOST "/" slug ".html"
#define RAZ(slug) "http://" TOVI_TITLE_RAZ_HOST "/games/" slug ".html"
#define GP(package) "https://" TOVI_TITLE_GP_HOST "/store/apps/details?id=" package
// The macro writes the "id" before the number itself, so pass digits only; the query brings its
// own question mark.
#define APPS(slug, id, query) "https://" TOVI_TITLE_APPS_HOST "/us/app/" slug "/id" id query
#define AZS(slug, id, tail) "http://" TOVI_TITLE_AZS_HOST "/" slug "/dp/" id tail

// One store page that serves three titles.
constexpr const char* kPartyPackage = GP("com.maker.example.party");

}  // namespace

// The outer keys are internal title names and differ from the page names: "QXHaybell" leads to the
// "baby-tovi-farm" pages.
GameURL::GameURL() {
  gamesurls["QXHaybell"] = {
      {"FNP", FNP("baby-tovi-farm")},
      {"RAZ", RAZ("baby-tovi-farm")},
      {"GP", GP("com.maker.example.farm")},
      {"APPS", APPS("baby-tovi-farm", "1000000001", "?mt=8")},
      {"AZS", AZS("baby-tovi-farm", "B000000001", "/")},
  };
  gamesurls["QXPosyla"] = {
      {"FNP", FNP("baby-tovi-surprise")},
      {"RAZ", RAZ("baby-tovi-surprise")},
      {"GP", GP("com.maker.example.surprise")},
      {"APPS", APPS("baby-tovi-surprise", "1000000002", "?ls=1&mt=8")},
      {"AZS", AZS("baby-tovi-surprise", "B000000002", "/")},
  };
  gamesurls["QXBabyToviParty"] = {
      {"FNP", FNP("baby-tovi-party")},
      {"RAZ", ""},
      {"GP", kPartyPackage},
      {"APPS", APPS("baby-tovi-party", "1000000003", "?mt=8")},
      {"AZS", AZS("baby-tovi-party", "B000000003",
                  "/ref=sr_1_4?s=mobile-apps&ie=UTF8&qid=1400000000&sr=1-4")},
  };
  // This title has no "FNP" or "RAZ" entry at all, while "APPS" and "AZS" are present but empty; a
  // lookup has to treat both cases as no page.
  gamesurls["QXBabyToviBath"] = {
      {"GP", kPartyPackage},
      {"APPS", ""},
      {"AZS", ""},
  };
  gamesurls["MagicGarden"] = {
      {"FNP", FNP("magic-garden")}, {"RAZ", ""}, {"GP", kPartyPackage}, {"APPS", ""}, {"AZS", ""},
  };
}

#undef FNP
#undef RAZ
#undef GP
#undef APPS
#undef AZS

}  // namespace crumpla::standalone
