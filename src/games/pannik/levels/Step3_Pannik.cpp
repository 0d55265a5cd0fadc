/*
 * Chooses what the baby asks for in level 3 and times its laughs. Requests are drawn at random
 * from two lists that init fills, with the spoons and the bib added by rule, and they pass through
 * request to the shared machinery. A teddy or lolly that is done starts a laugh, and reactionHold
 * later ends it and asks for the next thing. orderCount decides when a treat or the bib is due, so
 * afterPlacement must run once per counted placement.
 */
#include "games/pannik/levels/Step3_Pannik.h"

#include <algorithm>
#include <cstddef>

#include "engine/display/TextField.h"
#include "engine/runtime/Runtime.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/levels/Step3_Pannik.tables.h"

namespace pannik {

namespace {

using SC = SoundController_Pannik;

// Level 3's own cues, besides the ones every level has.
bool level3Cue(const std::string& cue) {
  // A cue not listed here returns false and plays nothing, which leaves it to the caller.
  int id = 0;
  if (cue == "teddy")
    id = SC::SOUND_TEDDY;
  else if (cue == "lolly")
    id = SC::SOUND_LOLLY;
  else
    return false;
  machinery::playSound(id);
  return true;
}

}  // namespace

Step3_Pannik::Step3_Pannik() : KitchenLevel(machinery::kLevel3Params) {
  m.construct();
  if (auto* steps = m.clip("steps")) steps->gotoAndStop(5);
  if (auto* score = m.text("scoreText")) score->setText("0");
  for (const char* item : level3::kTableItems)
    if (auto* place = m.find(std::string("R") + item)) place->setVisible(false);
}

Step3_Pannik::~Step3_Pannik() = default;

void Step3_Pannik::init() {
  Step_Pannik::init();
  m.initTweens();
  // Spoons and the bib are missing on purpose: a spoon is asked for only once its bowl stands on
  // the table, and the bib only at the sixth count.
  itemArray = {"fr_puree1", "fr_puree2", "fr_wipeBox", "fr_bottle"};
  refreshArray = {"fr_lolly", "fr_teddy"};
  m.canShow = true;
}

// --- cues and callbacks by name ---

bool Step3_Pannik::ownCue(const std::string& cue) {
  return level3Cue(cue);
}

bool Step3_Pannik::callLevel(const std::string& method) {
  static constexpr common::levels::LevelCall<Step3_Pannik> table[] = {
      {"decideFirstAction", &Step3_Pannik::decideFirstAction},
      {"decideOrder", &Step3_Pannik::decideOrder},
      {"decideRefreshment", &Step3_Pannik::decideRefreshment},
      {"actProp", &Step3_Pannik::actProp},
      {"onBabyClick", &Step3_Pannik::onBabyClick},
      {"teddyDone", &Step3_Pannik::teddyDone},
      {"lollyDone", &Step3_Pannik::lollyDone},
  };
  return common::levels::callByName<Step3_Pannik>(*this, table, method);
}

// --- per tick ---

void Step3_Pannik::onEnter(engine::Event&) {
  m.writeScore();
  if (m.endGame || m.levelPop) return;
  m.loopStops();
  attachHand();
  m.firstRequestStep([this] { decideFirstAction(); });
  m.carriedCopyStep();
  // Everything above also runs while the game is paused.
  if (m.pausedStep()) return;
  const bool clockRunning = m.levelTime > 0;
  // Comparing the time before and after this step catches the very tick on which it runs out:
  // going from 1 to 0 returns below, while a time that was already 0 does not.
  m.clockStep();
  // A time-out has ended the level: nothing of it may run on.
  if (clockRunning && m.levelTime <= 0) return;
  reactionHold();
  // reactionHold may just have opened the level-up, and then the bar, bubble and mood must not
  // move on in the same tick.
  if (m.levelPop) return;
  m.barWindowStep();
  m.bubbleStep(true);
  if (m.isWaiting) return;
  BabyReaction();
}

void Step3_Pannik::reactionHold() {
  if (!m.isHappy) return;
  // The count runs for as long as isHappy is set, whatever label the face has. The tests use >=,
  // so a face that reaches its label late still ends the hold.
  ++m.happyCnt;
  engine::MovieClip* face = m.face();
  const std::string label = face ? face->currentLabel() : std::string();
  if (label == "laugh" && m.happyCnt >= m.params().firstHold) {
    playEffects("stopLaugh");
    m.faceTo("normal");
    m.isWaiting = false;
    m.waitingTime = 0;
    // The hold is closed before the next request is made, so that its count starts from 0 the next
    // time.
    endHold();
    decideOrder();
  } else if (label == "endLaugh" && m.happyCnt >= m.params().finalHold) {
    m.levelPop = true;
    showLevelUp();
    m.endGame = true;
    m.waitingTime = 0;
    endHold();
  }
}

void Step3_Pannik::endHold() {
  m.isHappy = false;
  m.happyCnt = 0;
}

// --- requests ---

std::string Step3_Pannik::randomTake(std::vector<std::string>& list) {
  if (list.empty()) return {};
  const auto drawn = static_cast<std::size_t>(engine::Runtime::current().random().next() *
                                              static_cast<double>(list.size()));
  // Two entries and a draw of 0.9 give 1.8, cut to index 1. The limit covers a draw of exactly 1.
  const std::size_t index = std::min(drawn, list.size() - 1);
  std::string key = list[index];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return key;
}

void Step3_Pannik::request(const std::string& key) {
  // An empty key comes from a list that is used up; the current request then stays as it is.
  if (!key.empty()) m.request(key);
}

bool Step3_Pannik::bowlWithoutSpoon(const std::string& place) const {
  engine::MovieClip* bowl = m.clip(place);
  // Frame 1 stands for a bowl still lacking its spoon. A hidden bowl has not been placed yet and
  // does not count.
  return bowl && bowl->visible() && bowl->currentFrame() == 1;
}

void Step3_Pannik::decideFirstAction() {
  request(randomTake(itemArray));
}

void Step3_Pannik::decideRefreshment() {
  request(randomTake(refreshArray));
}

void Step3_Pannik::decideOrder() {
  auto coinIsHeads = [] { return engine::Runtime::current().random().next() * 2 < 1; };
  // The coin is tossed only if the bowl is waiting. With both bowls waiting and items left, the
  // chances are 1/2 for spoon1, 1/4 for spoon2 and 1/4 for another item. Once the list is empty
  // the later branches skip the coin, so a missing spoon is certain to be asked for; if nothing is
  // left, no request is made.
  if (bowlWithoutSpoon("Rpuree1") && coinIsHeads()) {
    request("fr_spoon1");
  } else if (bowlWithoutSpoon("Rpuree2") && coinIsHeads()) {
    request("fr_spoon2");
  } else if (!itemArray.empty()) {
    request(randomTake(itemArray));
  } else if (bowlWithoutSpoon("Rpuree1")) {
    request("fr_spoon1");
  } else if (bowlWithoutSpoon("Rpuree2")) {
    request("fr_spoon2");
  }
}

void Step3_Pannik::afterPlacement() {
  ++orderCount;
  // Counts 2 and 5 bring a treat and count 6 the bib; 1, 3 and 4 go to decideOrder. Finishing a
  // treat does not raise the count here: its laugh ends in reactionHold, which calls decideOrder
  // itself.
  if (orderCount == 2 || orderCount == 5)
    decideRefreshment();
  else if (orderCount == 6)
    request("fr_bib");
  else
    decideOrder();
}

// --- reactions ---

void Step3_Pannik::reactionDone(const std::string& treat) {
  m.faceTo("laugh");
  playEffects("laugh");
  m.waitingTime = 0;
  // Starts the hold that reactionHold counts; without it the face would stay at its laugh and no
  // new request would follow.
  m.isHappy = true;
  if (auto* object = m.find(treat)) object->setVisible(true);
  updateScoreBar();
}

void Step3_Pannik::teddyDone() {
  reactionDone("teddy");
}

void Step3_Pannik::lollyDone() {
  reactionDone("lolly");
}

}  // namespace pannik
