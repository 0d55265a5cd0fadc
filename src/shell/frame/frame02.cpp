#include "shell/frame/frame02.h"

#include "engine/code/Domain.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "services/Sdk.h"
#include "services/ServiceEvents.h"

extern "C" const char tovi_picker_bytes_start[];
extern "C" const char tovi_picker_bytes_end[];

namespace shell {

frame02::frame02()
    : content_(tovi_picker_bytes_start,
               static_cast<std::size_t>(tovi_picker_bytes_end - tovi_picker_bytes_start)) {
  addEventListener(engine::Event::ADDED_TO_STAGE, this, &frame02::addedToStage);
}

void frame02::addedToStage(engine::Event&) {
  removeEventListener(engine::Event::ADDED_TO_STAGE, this, &frame02::addedToStage);
  loader_ = engine::make<engine::ModuleLoader>();
  loader_->addEventListener(engine::Event::COMPLETE, this, &frame02::loadHandler);
  auto space = domain() ? domain() : engine::Runtime::current().rootDomain();
  loader_->loadBytes(content_, engine::LoaderContext::childOf(space), "Main");
  stage()->setFrameRate(60);
}

void frame02::loadHandler(engine::Event& e) {
  auto* loaded = dynamic_cast<engine::ModuleEvent*>(&e);
  if (!loaded) return;
  // Errors of the host frame's code and of the content's reach the console.
  if (domain())
    domain()->addEventListener(engine::UncaughtErrorEvent::UNCAUGHT_ERROR, this,
                               &frame02::onContentError);
  if (loaded->domain)
    loaded->domain->addEventListener(engine::UncaughtErrorEvent::UNCAUGHT_ERROR, this,
                                     &frame02::onContentError);
  _game = std::dynamic_pointer_cast<engine::DisplayObject>(loaded->content);
  if (!_game) return;
  addChild(_game);
  _game->addEventListener(services::SHOW_MORE_EVENT, this, &frame02::showMoreBtnHandler);
  _game->addEventListener(services::SHOW_FULL_AD_EVENT, this, &frame02::showFullADHandler);
  _game->addEventListener(services::UPDATE_BANNER_EVENT, this, &frame02::updateBannerADHandler);
  gameReady();
  initializeJoyPad();
}

void frame02::onContentError(engine::Event& e) {
  auto* err = dynamic_cast<engine::UncaughtErrorEvent*>(&e);
  if (!err) return;
  auto& console = engine::Runtime::current().console();
  if (err->errorType == "ErrorEvent")
    console.print(std::to_string(err->errorID));
  else
    console.print(std::to_string(err->errorID) + " " + err->errorType + " " + err->message);
}

void frame02::showFullADHandler(engine::Event&) {
  services::showAD();
}

void frame02::showMoreBtnHandler(engine::Event&) {
  services::promote();
}

}  // namespace shell
