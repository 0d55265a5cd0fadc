#include "games/haybell/Haybell.h"

#include "engine/code/Domain.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundMixer.h"
#include "engine/system/SystemControl.h"
#include "games/haybell/Container_Haybell.h"
#include "games/haybell/screens/CreditScreen_Haybell.h"
#include "games/haybell/screens/Instruction_Haybell.h"
#include "games/haybell/screens/PauseScreen_Haybell.h"
#include "games/haybell/screens/Tutorial_Haybell.h"
#include "games/haybell/screens/URLHandler.h"
#include "games/haybell/screens/Welcome_Haybell.h"
#include "games/haybell/screens/YouLose_Haybell.h"
#include "games/haybell/screens/YouWin_Haybell.h"

namespace haybell {

namespace {
constexpr engine::Rectangle kShownArea{0, 0, 800, 480};
}

Haybell::Haybell() {
  registerState();
  backBt = engine::make<engine::SimpleButton>();
  addEventListener(engine::Event::ADDED_TO_STAGE, this, &Haybell::addStageHandler);
}

Haybell::~Haybell() = default;

void Haybell::addStageHandler(engine::Event&) {
  // Start-up runs once: a later re-adding to the stage starts nothing.
  removeEventListener(engine::Event::ADDED_TO_STAGE, this, &Haybell::addStageHandler);
  [[maybe_unused]] URLHandler linkHandler;
  // Under the game picker the parent is a clip, and the portal stays unset.
  if (!dynamic_cast<engine::MovieClip*>(parent())) setPortal("APPS");
  gotoAndStop(1);
  setScrollRect(kShownArea);
  Main();
  backBt->addEventListener(engine::MouseEvent::CLICK, this, &Haybell::backHandler, false, 0, true);
}

void Haybell::Main() {
  soundController = std::make_shared<SoundController_Haybell>();
  pauseScreen = domain()->create<PauseScreen_Haybell>("PauseScreen_Haybell");
  setScrollRect(kShownArea);
  auto& application = engine::Runtime::current().application();
  application.addEventListener(engine::Event::ACTIVATE, this, &Haybell::handleActive, false, 0,
                               true);
  application.addEventListener(engine::Event::DEACTIVATE, this, &Haybell::handleDeactive, false, 0,
                               true);
  initialise();
}

void Haybell::initialise() {
  engine::Stage* s = stage();
  if (!s) return;
  s->setFocus(this);
  createWelcome();
}

void Haybell::setPortal(const std::string& code) {
  URLHandler::setPortal(code);
}

void Haybell::setOSDefinitions(const std::string& os) {
  if (os == "android") setPortal("GP");
  if (os == "ios") setPortal("APPS");
  if (os == "amz") setPortal("AZS");
}

void Haybell::backHandler(engine::MouseEvent&) {
  auto holder = parentShared();
  if (!holder) return;
  holder->removeChild(this);
  if (soundController) {
    soundController->stopAllSoundEffects();
    soundController->stopAllMusics();
  }
  engine::Runtime::current().sound().stopAll();
}

// Ends the whole application at once, without asking.
void Haybell::closeGame() {
  engine::exitApplication(0);
}

void Haybell::addMoreGames() {
  URLHandler::openAddMoreGames();
}
void Haybell::mainSiteURL() {
  URLHandler::openMainSiteURL();
}
void Haybell::playMoreGames() {
  URLHandler::openAPKMoreGames();
}
void Haybell::siteURL() {
  URLHandler::openSiteURL();
}

}  // namespace haybell
