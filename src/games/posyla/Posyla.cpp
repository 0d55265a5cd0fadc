#include "games/posyla/Posyla.h"

#include "engine/code/Domain.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundMixer.h"
#include "engine/system/SystemControl.h"
#include "games/posyla/Container_Posyla.h"
#include "games/posyla/screens/CreditScreen_Posyla.h"
#include "games/posyla/screens/Instruction_Posyla.h"
#include "games/posyla/screens/PauseScreen_Posyla.h"
#include "games/posyla/screens/Tutorial_Posyla.h"
#include "games/posyla/screens/URLHandler.h"
#include "games/posyla/screens/Welcome_Posyla.h"
#include "games/posyla/screens/YouLose_Posyla.h"
#include "games/posyla/screens/YouWin_Posyla.h"

namespace posyla {

namespace {
constexpr engine::Rectangle kShownArea{0, 0, 800, 480};
}

Posyla::Posyla() {
  registerState();
  backBt = engine::make<engine::SimpleButton>();
  addEventListener(engine::Event::ADDED_TO_STAGE, this, &Posyla::addStageHandler);
}

Posyla::~Posyla() = default;

void Posyla::addStageHandler(engine::Event&) {
  // Start-up runs once: a later re-adding to the stage starts nothing.
  removeEventListener(engine::Event::ADDED_TO_STAGE, this, &Posyla::addStageHandler);
  [[maybe_unused]] URLHandler linkHandler;
  // Under the game picker the parent is a clip, and the portal stays unset.
  if (!dynamic_cast<engine::MovieClip*>(parent())) setPortal("APPS");
  gotoAndStop(1);
  setScrollRect(kShownArea);
  Main();
  backBt->addEventListener(engine::MouseEvent::CLICK, this, &Posyla::backHandler, false, 0, true);
}

void Posyla::Main() {
  soundController = std::make_shared<SoundController_Posyla>();
  pauseScreen = domain()->create<PauseScreen_Posyla>("PauseScreen_Posyla");
  setScrollRect(kShownArea);
  auto& application = engine::Runtime::current().application();
  application.addEventListener(engine::Event::ACTIVATE, this, &Posyla::handleActive, false, 0,
                               true);
  application.addEventListener(engine::Event::DEACTIVATE, this, &Posyla::handleDeactive, false, 0,
                               true);
  initialise();
}

void Posyla::initialise() {
  engine::Stage* s = stage();
  if (!s) return;
  s->setFocus(this);
  createWelcome();
}

void Posyla::setPortal(const std::string& code) {
  URLHandler::setPortal(code);
}

void Posyla::setOSDefinitions(const std::string& os) {
  if (os == "android") setPortal("GP");
  if (os == "ios") setPortal("APPS");
  if (os == "amz") setPortal("AZS");
}

void Posyla::backHandler(engine::MouseEvent&) {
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
void Posyla::closeGame() {
  engine::exitApplication(0);
}

void Posyla::addMoreGames() {
  URLHandler::openAddMoreGames();
}
void Posyla::siteURL() {
  URLHandler::openSiteURL();
}

}  // namespace posyla
