/*
 * Runs the cooking level tick by tick: it sets the scene, draws the requests of the pick stage,
 * holds the face's reactions for a fixed time and counts the cooking minutes. The request sits in
 * m.nextAction and the cooking clip's label tells which step the clip is on; taps and drops are
 * judged by comparing the two. The fourth placement starts a clap, and its end in reactionHolds
 * opens the recipe, after which the clip's callbacks arrive through callLevel. While isWaiting is
 * set BabyReaction is skipped, and isHappy marks a reaction being held.
 */
#include "games/pannik/levels/Step2_Pannik.h"

#include <cmath>
#include <cstddef>

#include "engine/display/TextField.h"
#include "engine/runtime/Runtime.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/levels/Step2_Pannik.tables.h"

namespace pannik {

namespace {

using SC = SoundController_Pannik;

constexpr double kLeftBubbleX = 210.55, kLeftBubbleY = 168.45;
constexpr double kRightBubbleX = 590.05, kRightBubbleY = 166.95;
// Where the hint stands in the bubble, unmirrored and mirrored.
constexpr double kHintX = 5, kHintMirroredX = 125;

}  // namespace

Step2_Pannik::Step2_Pannik() : KitchenLevel(machinery::kLevel2Params) {
  // The cursor follows the pointer while showHand is clear in this level.
  m.showHand = false;
  setScreen();
}

void Step2_Pannik::setScreen() {
  // The scene is built before the lookups below, which find their objects by name and skip those
  // that are absent.
  m.construct();
  if (auto* steps = m.clip("steps")) steps->gotoAndStop(2);
  if (auto* score = m.text("scoreText")) score->setText("0");
  for (const char* counterpart :
       {"cookMc.Rblender", "cookMc.Rapple", "cookMc.Rjuice", "cookMc.Rbowl1"})
    if (auto* object = m.find(counterpart)) object->setVisible(false);
  // The order here does not matter, because decideOrder draws at random. Each draw removes its
  // entry, so an empty list at a placement means that the last of the four has just been set down.
  itemArray = {"blender", "bowl1", "apple", "juice"};
  if (auto* bowl2 = m.find("bowl2")) bowl2->setVisible(false);
}

void Step2_Pannik::init() {
  Step_Pannik::init();
  // The end of a flight is this level's own.
  m.initTweens([this] { onMotionFinish(); });
  m.canShow = true;
}

// --- per tick ---

void Step2_Pannik::onEnter(engine::Event&) {
  m.writeScore();
  // Once the time is exactly 0, the game has ended or the level-up is up, a tick does no more than
  // write the score.
  if (m.levelTime == 0 || m.endGame || m.levelPop) return;
  attachHand();
  m.firstRequestStep([this] { decideFirstAction(); });
  m.carriedCopyStep();
  engine::MovieClip* face = baby();
  const std::string faceLabel = face ? face->currentLabel() : std::string();
  // The stop cues go out on every tick whose face is not at the matching label, so a cry or sob
  // ends no matter which code moved the face on.
  if (faceLabel != "crying") playEffects("stopCry");
  if (faceLabel != "sobbing") playEffects("stopSob");
  // Everything above also runs while the game is paused.
  if (m.pausedStep()) return;
  m.clockStep();
  // A time-out has ended the level and taken its scene away.
  if (m.levelTime == 0) return;
  reactionHolds();
  popUpStep();
  cookingMinutesStep();
  m.barWindowStep();
  m.bubbleStep(true);
  if (!m.isWaiting) BabyReaction();
}

void Step2_Pannik::reactionHolds() {
  // The ticks the clap and the final clap hold.
  constexpr int kClapHold = 50;
  constexpr int kFinalHold = 80;
  engine::MovieClip* face = baby();
  if (!face || !m.isHappy) return;
  const std::string label = face->currentLabel();
  if (label == "clap") {
    // The equality holds once, on the 50th tick of the clap, so it relies on happyCnt starting
    // from 0; both holds clear it when they end.
    if (++m.happyCnt != kClapHold) return;
    machinery::stopSound(SC::SOUND_CLAP);
    m.faceTo("normal");
    m.isWaiting = false;
    m.waitingTime = 0;
    m.happyCnt = 0;
    m.isHappy = false;
    canDrag = true;
    engine::MovieClip* cook = cookMc();
    // With the fruit puree as the request, or the clip at vegDrop, the clap only held up the
    // recipe and the clip plays on. Any other clap counts as the end of the pick stage.
    if (m.nextAction == "fr_puree1" || cookLabel() == "vegDrop") {
      if (cook) cook->play();
    } else {
      // The pick stage is over: the recipe starts with the apple.
      m.nextAction = "fr_apple";
      if (auto* steps = m.clip("steps")) steps->gotoAndStop(3);
      placeBubble(false);
      m.showBubble = true;
    }
  } else if (label == "finalClap") {
    if (++m.happyCnt != kFinalHold) return;
    m.fillBar();
    m.levelPop = true;
    showLevelUp();
    m.endGame = true;
    m.waitingTime = 0;
    m.isHappy = false;
    m.happyCnt = 0;
  }
}

void Step2_Pannik::popUpStep() {
  constexpr int kPopUpTicks = 80;
  if (cookLabel() != "fr_popUp") return;
  // popCount advances only while the clip is at fr_popUp; the 80th such tick moves the clip on by
  // one frame.
  if (++popCount != kPopUpTicks) return;
  popCount = 0;
  if (auto* cook = cookMc()) cook->nextFrame();
}

void Step2_Pannik::cookingMinutesStep() {
  // The ticks of a cooking minute, and the minutes the recipe cooks.
  constexpr int kTicksPerCookingMinute = 10;
  constexpr int kCookingMinutes = 16;
  if (cookLabel() != "fr_wait") return;
  // Ten ticks make one cooking minute, so the wait lasts 16 x 10 = 160 ticks. The text is padded
  // to two digits: minute 9 reads "Cook for 09 minutes", minute 10 "Cook for 10 minutes".
  if (++counter1 != kTicksPerCookingMinute) return;
  counter1 = 0;
  ++waitCnt;
  if (auto* text = m.text("cookMc.timerText"))
    text->setText(std::string(waitCnt < 10 ? "Cook for 0" : "Cook for ") + std::to_string(waitCnt) +
                  " minutes");
  if (waitCnt != kCookingMinutes) return;
  m.faceTo("normal");
  m.waitingTime = 0;
  // stoveTap accepts the switching off only when both the request and the clip's label read
  // fr_off, so the request is set along with the step to the next frame.
  m.nextAction = "fr_off";
  m.isWaiting = false;
  m.showBubble = true;
  if (auto* cook = cookMc()) cook->nextFrame();
}

// --- requests ---

void Step2_Pannik::decideFirstAction() {
  decideOrder();
}

void Step2_Pannik::decideOrder() {
  if (itemArray.empty()) return;
  const double r = engine::Runtime::current().random().next();
  // With four entries a draw of 0.6 gives 2.4, so index 2, "apple", and the request "fr_apple".
  // The clamp below keeps a draw of 1 inside the list.
  auto index = static_cast<std::size_t>(std::floor(r * static_cast<double>(itemArray.size())));
  if (index >= itemArray.size()) index = itemArray.size() - 1;
  const std::string thing = itemArray[index];
  itemArray.erase(itemArray.begin() + static_cast<std::ptrdiff_t>(index));
  m.nextAction = "fr_" + thing;
  m.showBubble = true;
  placeBubble(thing != "bowl1");
}

void Step2_Pannik::placeBubble(bool mirrored) {
  auto* bubble = m.find("bubble");
  if (!bubble) return;
  // A negative scale flips the bubble about its own origin, which is why the mirrored bubble needs
  // a different position as well as a different scale.
  bubble->setScaleX(mirrored ? -1 : 1);
  bubble->setX(mirrored ? kRightBubbleX : kLeftBubbleX);
  bubble->setY(mirrored ? kRightBubbleY : kLeftBubbleY);
  // The words inside a mirrored bubble are mirrored back, so they read.
  if (auto* hint = m.find("bubble.hint")) {
    hint->setScaleX(mirrored ? -1 : 1);
    hint->setX(mirrored ? kHintMirroredX : kHintX);
  }
}

void Step2_Pannik::callNext() {
  // The label the clip has stopped at becomes the request. The bubble is asked for only if it is
  // at frame 1, while isWaiting is cleared in either case.
  m.nextAction = cookLabel();
  m.isWaiting = false;
  if (auto* bubble = m.clip("bubble"); bubble && bubble->currentFrame() == 1) m.showBubble = true;
}

void Step2_Pannik::vegComplete() {
  m.faceTo("clap");
  playEffects("clap");
  m.isHappy = true;
}

void Step2_Pannik::levelDone() {
  // Only the start of the ending: reactionHolds counts 80 ticks of finalClap before it shows the
  // level-up. Until then canDrag blocks picking up and rejectTool blocks the hover tips.
  m.isWaiting = true;
  m.fillBar();
  m.isHappy = true;
  m.faceTo("finalClap");
  m.rejectTool = true;
  canDrag = false;
  if (auto* pause = dynamic_cast<engine::InteractiveObject*>(m.find("btnPause")))
    pause->setMouseEnabled(false);
  playEffects("laugh");
}

void Step2_Pannik::actProp() {
  const std::string label = cookLabel();
  // Handles a request that comes up while its thing is already carried. At "fr_milk" with "Dmilk"
  // in hand the clip steps on as if the milk had just been picked, and flag records that step so
  // that a wrong drop can take it back. The length test keeps substr(3) from yielding an empty
  // name or throwing.
  if (label.size() <= 3 || label != m.nextAction || !m.dragObject) return;
  const std::string thing = label.substr(3);
  if (!step2::isPropKind(thing)) return;
  if (m.dragObject->name() != "D" + thing) return;
  flag = true;
  if (auto* cook = cookMc()) cook->nextFrame();
}

bool Step2_Pannik::callLevel(const std::string& method) {
  static constexpr common::levels::LevelCall<Step2_Pannik> kCalls[] = {
      {"callNext", &Step2_Pannik::callNext},
      {"vegComplete", &Step2_Pannik::vegComplete},
      {"levelDone", &Step2_Pannik::levelDone},
      {"actProp", &Step2_Pannik::actProp},
  };
  return common::levels::callByName<Step2_Pannik>(*this, kCalls, method);
}

// --- shared operations with this level's values ---

void Step2_Pannik::attachHand() {
  if (!m.showHand) {
    if (auto* hand = dynamic_cast<engine::Sprite*>(m.find("bigHand"))) {
      const engine::Point at = m.pointerInLevel();
      hand->setX(at.x);
      hand->setY(at.y);
      // The hand lies under the pointer, so it must not take the taps meant for the things beneath
      // it.
      hand->setMouseEnabled(false);
      hand->setVisible(true);
    }
  }
  hideMouse();
}

void Step2_Pannik::playEffects(const std::string& mySound) {
  // This also holds back the stop cues, so a sound that must end after the time is up or the
  // level-up is open cannot be stopped through here.
  if (m.levelTime <= 0 || m.levelPop) return;
  const step2::Cue* cue = step2::findCue(mySound);
  if (!cue) return;
  if (cue->play)
    machinery::playSound(cue->sound);
  else
    machinery::stopSound(cue->sound);
}

// --- lookups ---

std::string Step2_Pannik::cookLabel() const {
  engine::MovieClip* cook = cookMc();
  return cook ? cook->currentLabel() : std::string();
}

std::shared_ptr<engine::Sprite> Step2_Pannik::sprite(const std::string& path) const {
  // Splits the path at its last dot: "cookMc.milk" looks for "milk" inside cookMc, and a path
  // without a dot looks among the level's own children. A missing holder, or a child that is no
  // Sprite, gives null.
  const std::size_t dot = path.rfind('.');
  engine::DisplayObject* holder =
      dot == std::string::npos ? const_cast<Step2_Pannik*>(this) : m.find(path.substr(0, dot));
  auto* container = holder ? holder->asContainer() : nullptr;
  if (!container) return nullptr;
  return std::dynamic_pointer_cast<engine::Sprite>(
      container->getChildByName(dot == std::string::npos ? path : path.substr(dot + 1)));
}

std::shared_ptr<engine::Sprite> Step2_Pannik::pickable(const std::string& name) const {
  if (step2::isLevelThing(name)) return sprite(name);
  return sprite("cookMc." + name);
}

}  // namespace pannik
