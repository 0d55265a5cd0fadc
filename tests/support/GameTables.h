/*
 * Ties each game to the shared harness at compile time. A table names the document class and
 * forwards to the game's registration and reset functions, which HeadlessGame calls as static
 * members. The harness resets on construction and again on destruction, so a class-wide state that
 * its table does not list would carry over from one test to the next.
 */
#pragma once

// Each game's table for the game harness: its document class, its module's
// registration, the reset of its class-wide state, and the names the shared
// frame tests look for.

#include "engine/code/ModuleApi.h"
#include "games/crumpla/Crumpla.h"
#include "games/crumpla/Registration.h"
#include "games/crumpla/screens/PauseScreen_Crumpla.h"
#include "games/crumpla/screens/URLHandler.h"
#include "games/crumpla/screens/Welcome_Crumpla.h"
#include "games/crumpla/standalone/URLHandler.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/Registration.h"
#include "games/haybell/screens/PauseScreen_Haybell.h"
#include "games/haybell/screens/URLHandler.h"
#include "games/haybell/screens/Welcome_Haybell.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/Registration.h"
#include "games/pannik/screens/PauseScreen_Pannik.h"
#include "games/pannik/screens/URLHandler.h"
#include "games/pannik/screens/Welcome_Pannik.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/Registration.h"
#include "games/posyla/screens/PauseScreen_Posyla.h"
#include "games/posyla/screens/URLHandler.h"
#include "games/posyla/screens/Welcome_Posyla.h"
#include "games/whiskit/Registration.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/screens/PauseScreen_Whiskit.h"
#include "games/whiskit/screens/Welcome_Whiskit.h"
#include "games/zorbo/Registration.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/screens/PauseScreen_Zorbo.h"
#include "games/zorbo/screens/Welcome_Zorbo.h"

namespace support {

// The functions are template arguments, so a table needs no object. registerFn has to accept a
// registrar, and each of the resets is called without arguments.
template <class G, auto registerFn, auto... resets>
struct GameTable {
  using Game = G;
  static void registerModule(engine::ModuleRegistrar& r) { registerFn(r); }
  // The fold calls the resets from left to right in the order listed; an empty list would do
  // nothing.
  static void resetState() { (resets(), ...); }
};

// URLHandler keeps class-wide state outside the document class, so its reset is listed separately.
struct PannikTable : GameTable<pannik::Pannik, &pannik::registerModule, &pannik::Pannik::resetState,
                               &pannik::URLHandler::resetState> {
  static constexpr const char* kName = "Pannik";
  // The spelling varies by game, btnClose here but BtnClose for Zorbo and Whiskit, so it cannot
  // move to the shared base.
  static constexpr const char* kWelcomeClose = "btnClose";
};

struct HaybellTable : GameTable<haybell::Haybell, &haybell::registerModule,
                                &haybell::Haybell::resetState, &haybell::URLHandler::resetState> {
  static constexpr const char* kName = "Haybell";
  static constexpr const char* kWelcomeClose = "btnClose";
};

struct PosylaTable : GameTable<posyla::Posyla, &posyla::registerModule, &posyla::Posyla::resetState,
                               &posyla::URLHandler::resetState> {
  static constexpr const char* kName = "Posyla";
  static constexpr const char* kWelcomeClose = "btnClose";
};

// This game has two URLHandler classes in different namespaces, each with its own reset; both are
// needed.
struct CrumplaTable
    : GameTable<crumpla::Crumpla, &crumpla::registerModule, &crumpla::Crumpla::resetState,
                &crumpla::URLHandler::resetState, &crumpla::standalone::URLHandler::resetState> {
  // There is no kWelcomeClose here, so a template that uses that name does not compile with this
  // table.
  static constexpr const char* kName = "Crumpla";
};

// One reset, that of the document class, is all this table passes on.
struct ZorboTable : GameTable<zorbo::Zorbo, &zorbo::registerModule, &zorbo::Zorbo::resetState> {
  static constexpr const char* kName = "Zorbo";
  static constexpr const char* kWelcomeClose = "BtnClose";
};

struct WhiskitTable
    : GameTable<whiskit::Whiskit, &whiskit::registerModule, &whiskit::Whiskit::resetState> {
  static constexpr const char* kName = "Whiskit";
  static constexpr const char* kWelcomeClose = "BtnClose";
};

}  // namespace support
