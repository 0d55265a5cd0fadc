#include "games/crumpla/Crumpla.h"

#include "engine/code/Domain.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundMixer.h"
#include "games/crumpla/Container_Crumpla.h"
#include "games/crumpla/screens/PauseScreen_Crumpla.h"
#include "games/crumpla/screens/URLHandler.h"

namespace crumpla {

Crumpla::Crumpla() {
  registerState();
  backBt = std::make_shared<engine::SimpleButton>();
  backBt->setName("backBt");
  addEventListener(engine::Event::ADDED_TO_STAGE, this, &Crumpla::addStageHandler, false, 0, true);
}

Crumpla::Crumpla(NoStageStart) {
  registerState();
}

Crumpla::~Crumpla() = default;

// Runs once: the handler takes its own registration away first, so adding
// the root to the stage again starts nothing.
void Crumpla::addStageHandler(engine::Event&) {
  removeEventListener(engine::Event::ADDED_TO_STAGE, this, &Crumpla::addStageHandler);
  [[maybe_unused]] URLHandler links;  // its constructor fills the link tables
  stop();
  // Under the game picker the parent is a clip, and the portal stays unset.
  if (!parent() || !parent()->asMovieClip()) URLHandler::setPortal("APPS");
  Main();
  if (backBt && !backBt->hasEventListener(engine::MouseEvent::CLICK))
    backBt->addEventListener(engine::MouseEvent::CLICK, this, &Crumpla::backHandler, false, 0,
                             true);
}

void Crumpla::Main() {
  // The old controller goes first: it takes its script keys with it.
  soundController.reset();
  soundController = std::make_shared<SoundController_Crumpla>();
  const std::shared_ptr<engine::Domain>& space =
      domain() ? domain() : engine::Runtime::current().rootDomain();
  pauseScreen = space->create<PauseScreen_Crumpla>("PauseScreen_Crumpla");
  setScrollRect(engine::Rectangle{0, 0, 800, 480});
  pauseFlag = true;
  engine::EventDispatcher& app = engine::Runtime::current().application();
  app.addEventListener(engine::Event::ACTIVATE, this, &Crumpla::handleActive, false, 0, true);
  app.addEventListener(engine::Event::DEACTIVATE, this, &Crumpla::handleDeactive, false, 0, true);
  initialise();
}

void Crumpla::initialise() {
  engine::Stage* s = stage();
  if (!s) return;
  // The stage draws no focus rectangle, so there is none to switch off.
  s->setFocus(this);
  createWelcome();
}

void Crumpla::setPortal(const std::string& code) {
  URLHandler::setPortal(code);
}

void Crumpla::setOSDefinitions(const std::string& os) {
  if (os == "android")
    setPortal("GP");
  else if (os == "ios")
    setPortal("APPS");
  else if (os == "amz")
    setPortal("AZS");
}

// Nothing puts the back button on the display, so this never runs in play.
// The module stays mapped: the loader has no unload, and the stopped game
// holds nothing that runs.
void Crumpla::backHandler(engine::MouseEvent&) {
  if (!parent()) return;
  removeFromParent();
  engine::Runtime::current().sound().stopAll();
  Container_Crumpla::stopAll(*this);
}

}  // namespace crumpla
