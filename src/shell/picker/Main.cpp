// The game picker: each button loads its game's module file from the
// application's module folder and shows the game on top of the picker.

#include <map>
#include <memory>
#include <string>

#include "engine/code/ModuleApi.h"
#include "engine/code/ModuleLoader.h"
#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/File.h"

namespace shell_picker {

// Button instance name to module file name.
const std::map<std::string, std::string>& moduleTable() {
  static const std::map<std::string, std::string> table = {{"bt1", "Pannik"},  {"bt2", "Zorbo2"},
                                                           {"bt3", "Haybell"}, {"bt4", "Whiskit"},
                                                           {"bt5", "Posyla"},  {"bt6", "Crumpla2"}};
  return table;
}

class Main : public engine::MovieClip {
 public:
  Main() { addEventListener(engine::Event::ADDED_TO_STAGE, this, &Main::stageHandler); }

  const std::string& gameURL() const { return gameURL_; }

 private:
  void stageHandler(engine::Event&) {
    removeEventListener(engine::Event::ADDED_TO_STAGE, this, &Main::stageHandler);
    for (auto& [button, file] : moduleTable()) {
      if (auto b = child<engine::Sprite>(button)) {
        b->setButtonMode(true);
        b->addEventListener(engine::MouseEvent::CLICK, this, &Main::clickHadnler);
      }
    }
    gameLaoder_ = engine::make<engine::ModuleLoader>();
    gameLaoder_->addEventListener(engine::Event::COMPLETE, this, &Main::completeHandler);
  }

  void clickHadnler(engine::Event& e) {
    auto* button = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
    if (!button) return;
    auto it = moduleTable().find(button->name());
    if (it == moduleTable().end()) return;
    gameURL_ = "module/" + it->second + ".so";
    // A path inside the application directory's module folder, which the
    // file's real path must not leave (a link to code elsewhere is refused);
    // each load gets a new child code space of the picker's own.
    auto appDir = engine::File::applicationDirectory();
    auto file = appDir.resolvePath(gameURL_);
    auto folder = appDir.resolvePath("module");
    std::string path = file ? file->nativePath() : gameURL_;
    gameLaoder_->load(path, engine::LoaderContext::childOf(domain()),
                      folder ? folder->nativePath() : "module");
  }

  void completeHandler(engine::Event& e) {
    engine::Runtime::current().console().print("ok");
    auto* loaded = dynamic_cast<engine::ModuleEvent*>(&e);
    if (!loaded) return;
    if (auto game = std::dynamic_pointer_cast<engine::DisplayObject>(loaded->content))
      addChild(game);
  }

  std::shared_ptr<engine::ModuleLoader> gameLaoder_;
  std::string gameURL_;
};

void registerPicker(engine::ModuleRegistrar& r) {
  r.registerClass<Main>("Main");
  r.setRootClass("Main");
}

}  // namespace shell_picker

TOVI_MODULE(shell_picker::registerPicker);
