#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/display/Sprite.h"

namespace engine {
class Bitmap;
class Event;
class Stage;
class TouchEvent;
}  // namespace engine

namespace shell {

class BitmapTextureAltas;

// An on-screen joypad over the whole stage: a direction pad at the lower left
// and up to four round buttons at the lower right. Touches on them become
// key-down and key-up events on the stage (and first on the object that last
// held the keyboard focus), so keyboard content can be played by touch.
class VirtualCrossController : public engine::Sprite {
 public:
  // One button of the key map: its key code, character code and whether it
  // is held down now.
  struct KeyEntry {
    unsigned key = 0;
    unsigned charCode = 0;
    bool pressed = false;
  };
  using KeyMap = std::map<std::string, KeyEntry>;

  // The buttons in the order a key map text assigns them.
  static const std::vector<std::string>& buttonOrder();
  // The built-in map: arrows, Z, X, C, V, Enter and Space.
  static const KeyMap ARROW;

  // A new joypad; it becomes `instance` and sets the map ARROW. It builds
  // itself when first added to a stage.
  static std::shared_ptr<VirtualCrossController> create();

  // "ARROW" selects the built-in map; any other text is a comma-separated
  // list of key names for the buttons in order. A name the key table lacks
  // leaves its button without a key; names beyond the tenth are ignored.
  static void setupStyle(const std::string& style = "ARROW");
  // Shows the last joypad again on top of its stage, or with none yet,
  // makes joypads start enabled.
  static void enable();
  // Takes the last joypad off its stage (or hides it when it is not on one),
  // or with none yet, makes joypads start disabled.
  static void disable();

  static std::shared_ptr<VirtualCrossController> instance() { return instance_; }
  static const KeyMap& keyMap() { return keyMap_; }
  static bool defaultEnabled() { return defaultEnabled_; }
  // Forgets the class-wide state (for tests).
  static void resetClassState();

  // The pad and the buttons, for hit tests and layout checks.
  engine::Sprite* pad() const { return pad_.get(); }
  engine::Sprite* buttons() const { return buttons_.get(); }
  // Whether the stick is held (the "circle" picture shows).
  bool held() const { return held_; }

  struct Token {
   private:
    Token() = default;
    friend class VirtualCrossController;
  };
  explicit VirtualCrossController(Token);
  ~VirtualCrossController() override;

 private:
  void onAddedToStage(engine::Event& e);
  void buildPad(engine::Stage& stage);
  void buildButtons(engine::Stage& stage);
  void disableThis();

  void onPadBegin(engine::TouchEvent& e);
  void onStickMove(engine::TouchEvent& e);
  void onStickEnd(engine::TouchEvent& e);
  void onButtonsBegin(engine::TouchEvent& e);
  void onButtonsEnd(engine::TouchEvent& e);
  void onStep(engine::Event& e);
  void startStep();
  void moveDotTo(double stageX, double stageY);
  void clamp();

  void press(const std::string& button);
  void release(const std::string& button);
  void sendKey(const char* type, const KeyEntry& entry, bool toFocusTarget);

  static std::shared_ptr<VirtualCrossController> instance_;
  static KeyMap keyMap_;
  static std::weak_ptr<engine::Stage> _stage;
  static bool defaultEnabled_;

  bool addedOnce_ = false;
  bool held_ = false;
  bool stepping_ = false;
  double R = 0;
  engine::Point center;
  engine::Point dotPosition;
  double scaleX_ = 1;
  double scaleY_ = 1;
  std::unique_ptr<BitmapTextureAltas> atlas_;
  std::shared_ptr<engine::Sprite> pad_;
  std::shared_ptr<engine::Sprite> buttons_;
  std::shared_ptr<engine::Bitmap> cross_;
  std::shared_ptr<engine::Bitmap> circle_;
  std::shared_ptr<engine::Sprite> dot_;
  std::vector<std::shared_ptr<engine::Bitmap>> buttonList_;
  std::weak_ptr<engine::DisplayObject> focusTarget_;
};

}  // namespace shell
