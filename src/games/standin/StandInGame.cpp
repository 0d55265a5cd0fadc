// A game module that shows only its game's name, standing in for the game
// until its document class is built. TOVI_GAME_NAME names the game.

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "engine/runtime/Runtime.h"

namespace standin {

class Game : public engine::MovieClip {
 public:
  Game() {
    // A banner over the picker that lets taps through, so every button of the
    // picker stays reachable while stand-ins are shown.
    setLook(engine::PlaceholderLook{{0, 180, 800, 120}, 0xfff8e7, ""});
    setMouseEnabled(false);
    setMouseChildren(false);
    auto title = engine::make<engine::TextField>();
    title->setName("title");
    engine::TextFormat format;
    format.size = 48;
    format.align = "center";
    title->setDefaultTextFormat(format);
    title->setBoxSize(800, 80);
    title->setY(200);
    title->setText(TOVI_GAME_NAME);
    addChild(title);
    engine::Runtime::current().console().print(std::string(TOVI_GAME_NAME) + " started");
  }
};

void registerGame(engine::ModuleRegistrar& r) {
  r.registerClass<Game>(TOVI_GAME_NAME);
  r.setRootClass(TOVI_GAME_NAME);
}

}  // namespace standin

TOVI_MODULE(standin::registerGame);
