#include "games/whiskit/Whiskit.h"

#include "engine/code/Domain.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/SystemControl.h"
#include "games/whiskit/Container_Whiskit.h"
#include "games/whiskit/URLHandler.h"
#include "games/whiskit/screens/PauseScreen_Whiskit.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"

namespace whiskit {

Whiskit::Whiskit() {
  backBt = std::make_shared<engine::Sprite>();
  backBt->setName("backBt");
  registerState();
  addEventListener(engine::Event::ADDED_TO_STAGE, this, &Whiskit::addStageHandler, false, 0, true);
}

Whiskit::~Whiskit() {
  if (auto* rt = engine::Runtime::currentOrNull()) rt->state().removeGroup("Whiskit");
}

void Whiskit::addStageHandler(engine::Event&) {
  // Start-up runs once: a later re-adding of the root starts nothing.
  removeEventListener(engine::Event::ADDED_TO_STAGE, this, &Whiskit::addStageHandler);
  URLHandler urlHandler;
  if (!parent() || !parent()->asMovieClip()) setPortal("GP");
  gotoAndStop(1);
  // This game is never clipped to the design rectangle.
  Main();
  backBt->addEventListener(engine::MouseEvent::CLICK, this, &Whiskit::backHandler, false, 0, true);
}

void Whiskit::Main() {
  soundController = std::make_shared<SoundController_Whiskit>();
  if (domain()) pauseScreen = domain()->create<PauseScreen_Whiskit>("PauseScreen_Whiskit");
  pauseFlag = true;
  auto& app = engine::Runtime::current().application();
  app.addEventListener(engine::Event::ACTIVATE, this, &Whiskit::handleActive, false, 0, true);
  app.addEventListener(engine::Event::DEACTIVATE, this, &Whiskit::handleDeactive, false, 0, true);
  initialise();
}

void Whiskit::initialise() {
  if (!stage()) return;
  // The engine draws no focus rectangle, so only the focus itself is set.
  stage()->setFocus(this);
  createWelcome();
}

void Whiskit::setPortal(const std::string& code) {
  URLHandler::setPortal(code);
}

void Whiskit::setOSDefinitions(const std::string& os) {
  if (os == "android") {
    setPortal("GP");
  } else if (os == "ios") {
    setPortal("APPS");
  } else if (os == "amz") {
    setPortal("AZS");
  }
}

void Whiskit::backHandler(engine::MouseEvent&) {
  auto holder = parentShared();
  if (!holder) return;
  if (soundController) {
    soundController->stopAllSoundEffects();
    soundController->stopAllMusics();
  }
  holder->removeChild(this);
}

void Whiskit::closeGame() {
  engine::exitApplication(0);
}

}  // namespace whiskit
