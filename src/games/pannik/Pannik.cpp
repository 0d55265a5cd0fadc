#include "games/pannik/Pannik.h"

#include "engine/code/Domain.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundMixer.h"
#include "engine/system/SystemControl.h"
#include "games/pannik/Container_Pannik.h"
#include "games/pannik/screens/CreditScreen_Pannik.h"
#include "games/pannik/screens/Instruction_Pannik.h"
#include "games/pannik/screens/PauseScreen_Pannik.h"
#include "games/pannik/screens/Tutorial_Pannik.h"
#include "games/pannik/screens/URLHandler.h"
#include "games/pannik/screens/Welcome_Pannik.h"
#include "games/pannik/screens/YouLose_Pannik.h"
#include "games/pannik/screens/YouWin_Pannik.h"

namespace pannik {

namespace {
constexpr engine::Rectangle kShownArea{0, 0, 800, 480};
}

Pannik::Pannik() {
  registerState();
  backBt = engine::make<engine::SimpleButton>();
  addEventListener(engine::Event::ADDED_TO_STAGE, this, &Pannik::addToStageHandler);
}

Pannik::~Pannik() = default;

void Pannik::addToStageHandler(engine::Event&) {
  // Start-up runs once: a later re-adding to the stage starts nothing.
  removeEventListener(engine::Event::ADDED_TO_STAGE, this, &Pannik::addToStageHandler);
  gotoAndStop(1);
  [[maybe_unused]] URLHandler linkHandler;
  // Run on its own (no clip holds it) this game sets no portal either.
  setScrollRect(kShownArea);
  Main();
  backBt->addEventListener(engine::MouseEvent::CLICK, this, &Pannik::backHandler, false, 0, true);
}

void Pannik::Main() {
  soundController = std::make_shared<SoundController_Pannik>();
  pauseScreen = domain()->create<PauseScreen_Pannik>("PauseScreen_Pannik");
  setScrollRect(kShownArea);
  initialise();
}

void Pannik::initialise() {
  engine::Stage* s = stage();
  if (!s) return;
  s->setFocus(this);
  createWelcome();
}

void Pannik::setPortal(const std::string& code) {
  URLHandler::setPortal(code);
}

void Pannik::setOSDefinitions(const std::string& os) {
  if (os == "android") setPortal("GP");
  if (os == "ios") setPortal("APPS");
  if (os == "amz") setPortal("AZS");
}

void Pannik::backHandler(engine::MouseEvent&) {
  auto holder = parentShared();
  if (!holder) return;
  holder->removeChild(this);
  if (soundController) {
    soundController->stopAllSoundEffects();
    soundController->stopAllMusics();
  }
  engine::Runtime::current().sound().stopAll();
}

// The close buttons set goingToClose before calling this. Ending the
// application here, as the other games do, means goingToClose can never
// leave a level refusing every pause while it stands still.
void Pannik::closeGame() {
  engine::exitApplication(0);
}

void Pannik::addMoreGames() {
  URLHandler::openAddMoreGames();
}
void Pannik::playMoreGames() {
  URLHandler::openAPKMoreGames();
}
void Pannik::siteURL() {
  URLHandler::openSiteURL();
}

}  // namespace pannik
