#include "games/zorbo/Zorbo.h"

#include "engine/code/Domain.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundMixer.h"
#include "engine/system/SystemControl.h"
#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/URLHandler.h"
#include "games/zorbo/screens/PauseScreen_Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

Zorbo::Zorbo() {
  backBt = std::make_shared<engine::Sprite>();
  backBt->setName("backBt");
  registerState();
  addEventListener(engine::Event::ADDED_TO_STAGE, this, &Zorbo::addStageHandler, false, 0, true);
}

Zorbo::~Zorbo() {
  if (auto* rt = engine::Runtime::currentOrNull()) rt->state().removeGroup("Zorbo");
}

void Zorbo::addStageHandler(engine::Event&) {
  // Start-up runs once: a later re-adding of the root starts nothing.
  removeEventListener(engine::Event::ADDED_TO_STAGE, this, &Zorbo::addStageHandler);
  URLHandler urlHandler;
  if (!parent() || !parent()->asMovieClip()) setPortal("GP");
  gotoAndStop(1);
  setScrollRect(engine::Rectangle{0, 0, 800, 480});
  Main();
  backBt->addEventListener(engine::MouseEvent::CLICK, this, &Zorbo::backHandler, false, 0, true);
}

void Zorbo::Main() {
  soundController = std::make_shared<SoundController_Zorbo>();
  if (domain()) pauseScreen = domain()->create<PauseScreen_Zorbo>("PauseScreen_Zorbo");
  initialise();
}

void Zorbo::initialise() {
  if (!stage()) return;
  // The engine draws no focus rectangle, so only the focus itself is set.
  stage()->setFocus(this);
  createWelcome();
}

void Zorbo::setPortal(const std::string& code) {
  URLHandler::setPortal(code);
}

void Zorbo::setOSDefinitions(const std::string& os) {
  if (os == "android") {
    setPortal("GP");
  } else if (os == "ios") {
    setPortal("APPS");
  } else if (os == "amz") {
    setPortal("AZS");
  }
}

void Zorbo::backHandler(engine::MouseEvent&) {
  auto holder = parentShared();
  if (!holder) return;
  if (soundController) {
    soundController->stopAllSoundEffects();
    soundController->stopAllMusics();
  }
  holder->removeChild(this);
}

// The close buttons set goingToClose first and expect the game to end; ending
// the application here also means goingToClose can never block a later pause.
void Zorbo::closeGame() {
  engine::exitApplication(0);
}

void Zorbo::addMoreGames() {
  URLHandler::openAddMoreGames();
}
void Zorbo::mainSiteURL() {
  URLHandler::openMainSiteURL();
}

}  // namespace zorbo
