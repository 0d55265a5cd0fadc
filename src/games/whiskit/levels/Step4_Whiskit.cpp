/*
 * Plays the serving scene as a chain of demands held in the hint bubble. The open demand decides
 * how setHand poses the hand, what the basket yields and which drop dropTests accepts. Food
 * travels as the one copy Dobject, told apart by its label, while Tovi travels as Dbaby. An
 * accepted drop clears the hint through success before the characters are sent to their reactions.
 * Some of those drops raise the next demand at once; others leave it to the clips, which can call
 * afterLaugh by name.
 */
#include "games/whiskit/levels/Step4_Whiskit.h"

#include <utility>

#include "engine/display/DisplayObjectContainer.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/levels/machinery/LevelParams.h"
#include "games/whiskit/sound/Effects.h"

namespace whiskit {

namespace {

using SC = SoundController_Whiskit;
using machinery::Cue;
using Pick = machinery::LevelMachinery::Pick;

// Level 5's cue table.
constexpr Cue kCues[] = {
    {"fly", SC::SOUND_FLY},
    {"parrot", SC::SOUND_PARROT},
    {"birdeat", SC::SOUND_BIRDEAT},
    {"hi", SC::SOUND_HI},
    {"thanks", SC::SOUND_THANKS},
    {"eat", SC::SOUND_EAT},
    {"yummy", SC::SOUND_YUMMY},
    {"bunnyno", SC::SOUND_BUNNYNO},
    {"bunnyeat", SC::SOUND_BUNNYEAT},
    {"momtasty", SC::SOUND_MOMTASTY},
    {"fruitthrow", SC::SOUND_FRUITTHROW},
    {"momhi", SC::SOUND_MOMHI},
    {"jump", SC::SOUND_JUMP},
};

// What a tap on the basket picks under each of its demands.
constexpr std::pair<std::string_view, std::string_view> kBasket[] = {
    {"h_banana", "drag_banana"},
    {"h_apple", "drag_apple"},
    {"h_carrot", "drag_carrot"},
    {"h_carrot1", "drag_carrot"},
};

}  // namespace

// Level keeps the cue table as a span without copying it, so kCues has to stay in static storage.
Step4_Whiskit::Step4_Whiskit() : Level(machinery::kLevel5Params, kCues) {}

// Besides the level's own counts, the table exposes both impatience clocks, Tovi's in m and mom's
// in her reaction, so a clip can change either by name.
int* Step4_Whiskit::counter(std::string_view name) {
  const common::levels::NamedCounter counters[] = {
      {"askCount", &askCount},
      {"laughCount", &laughCount},
      {"thinkCount", &thinkCount},
      {"talkCount", &talkCount},
      {"yummyCount", &yummyCount},
      {"bunnyeatCount", &bunnyeatCount},
      {"birdeatCount", &birdeatCount},
      {"responseTime", &m.responseTime},
      {"charresponseTime", &mom.charresponseTime},
  };
  return common::levels::counterNamed(counters, name);
}

// callLevel answers "actHint" before it comes here, so a row of that name would never be reached.
bool Step4_Whiskit::ownCall(const std::string& method) {
  static constexpr common::levels::LevelCall<Step4_Whiskit> kCalls[] = {
      {"afterLaugh", &Step4_Whiskit::afterLaugh},
  };
  return common::levels::callByName<Step4_Whiskit>(*this, kCalls, method);
}

// Makes tovi1 the current baby and raises no demand itself. The tray and dishes hidden here come
// back when Tovi reaches her chair in dropTests.
void Step4_Whiskit::setInitState() {
  for (const char* name : {"bird", "tovi2", "mom1", "bunny"}) send(name, "blank");
  takesTaps("droptovi1", false);
  for (const char* name : {"tray", "drag_mini", "drag_chilli", "drag_kabab", "water"})
    if (auto* o = m.find(name)) o->setVisible(false);
  if (auto* bowl = m.clip("drag_chilli")) bowl->gotoAndStop(3);
  if (auto* bubble = m.find("hint")) bubble->setVisible(false);
  m.currentBaby = m.clip("tovi1");
  m.responseTime = 0;
  send("tovi1", "comein");
}

void Step4_Whiskit::afterLaugh() {
  // A bubble still labelled "h_chilli" leads to the second chilli; whatever else it says leads to
  // the kebab.
  m.showHint(m.hintLabel() == "h_chilli" ? "h_chilli1" : "h_kabab");
  m.responseTime = 0;
  send("tovi2", "normal");
}

// --- helpers ---

void Step4_Whiskit::success() {
  // Callers show the next demand after this returns; shown earlier, it would itself be hit by the
  // reset.
  m.resetHint();
  m.dropped();
}

// --- the pointing hand ---

void Step4_Whiskit::setHand(engine::MovieClip& hand, const machinery::Demand& bubble) {
  // Frames go from general to particular: a shown basket or chilli demand puts the hand on frame
  // 1, and a matching carried copy then moves it to 4 or 5. The mini, kebab and mom demands match
  // nothing here and leave the frame as it was.
  if (bubble.shown()) {
    if (bubble.key == "h_askchair") hand.gotoAndStop(2);
    for (const char* first :
         {"h_chilli", "h_chilli1", "h_banana", "h_apple", "h_carrot", "h_carrot1"})
      if (bubble.key == first) hand.gotoAndStop(1);
  }
  if (!m.dragObject) return;
  if (m.dragObject->name() == "Dbaby") {
    // liftTovi has hidden the bubble, so shown() would fail here; atEnd and the key are tested
    // instead.
    if (bubble.atEnd && bubble.key == "h_askchair") hand.gotoAndStop(3);
    return;
  }
  if (!bubble.shown()) return;
  const std::string label = m.carriedLabel();
  if (label == "drag_chilli" && (bubble.key == "h_chilli" || bubble.key == "h_chilli1"))
    hand.gotoAndStop(4);
  for (const auto& [demand, copy] : kBasket)
    if (bubble.key == demand && label == copy) hand.gotoAndStop(5);
}

// --- picking ---

std::optional<Pick> Step4_Whiskit::pick(const std::string& name, const Pick& /*byName*/) {
  if (name == "tovihit") {
    if (!m.demandOpen("h_askchair")) return std::nullopt;
    auto baby = child<engine::MovieClip>("Dbaby");
    if (!baby) return std::nullopt;
    return liftTovi(baby, "droptovi1");
  }
  auto copy = child<engine::MovieClip>("Dobject");
  if (!copy) return std::nullopt;
  std::string label;
  if (name == "basket") {
    // With no basket demand open the label stays empty and nothing is picked. "h_carrot1" gives
    // the same "drag_carrot" copy as "h_carrot".
    for (const auto& [demand, basketCopy] : kBasket)
      if (m.demandOpen(demand)) label = basketCopy;
  } else if (name.find("drag_") != std::string::npos) {
    // A dish's name doubles as the label of its copy: "drag_mini" lifts Dobject at "drag_mini".
    // Whether it is wanted is left to dropTests.
    label = name;
  }
  auto home = child<engine::Sprite>(name);
  if (label.empty() || !home) return std::nullopt;
  copy->gotoAndStop(label);
  return Pick{copy, home};
}

// --- drops ---

bool Step4_Whiskit::dropTests(const machinery::Demand& bubble) {
  // A copy must be carried when this runs, since dragObject is read at once.
  const std::string copy = m.dragObject->name();
  if (copy == "Dbaby") {
    if (!bubble.atEnd || bubble.key != "h_askchair" || !overlaps("droptovi1")) return false;
    takesTaps("droptovi1", false);
    success();
    m.currentBaby = m.clip("tovi2");
    for (const char* name : {"tray", "drag_mini", "drag_chilli", "drag_kabab", "water"})
      if (auto* o = m.find(name)) o->setVisible(true);
    send("tovi2", "callpets");
    return true;
  }
  if (!m.demandOpen(bubble.key)) return false;
  const std::string label = m.carriedLabel();
  const bool onBunny = overlaps("bunny.bunnyhit");
  // The bird holds its hit area only while it is in the scene: asked for the chilli alone.
  const auto onBird = [this] { return overlaps("bird.charliehit"); };
  const bool onTovi = overlaps("tovi2.tovihit");
  // Label, demand key and place must all fit. A carrot on the bunny counts under "h_carrot" and
  // again under "h_carrot1", while a banana there matches no branch during either and returns
  // false.
  if (label == "drag_banana" && bubble.key == "h_banana" && onBunny) {
    success();
    send("tovi2", "lookbunny");
    send("bunny", "nobanana");
  } else if (label == "drag_apple" && bubble.key == "h_apple" && onBunny) {
    success();
    send("tovi2", "lookbunny");
    send("bunny", "noapple");
  } else if (label == "drag_carrot" && bubble.key == "h_carrot" && onBunny) {
    success();
    send("tovi2", "lookbunny");
    send("bunny", "eatcarrot");
  } else if (label == "drag_chilli" && bubble.key == "h_chilli" && onBird()) {
    success();
    send("bird", "eat");
    send("tovi2", "lookatboth");
  } else if (label == "drag_chilli" && bubble.key == "h_chilli1" && onBird()) {
    // The first chilli leaves its follow-up to afterLaugh; the second raises "h_mini" right here.
    success();
    send("bird", "eat");
    send("tovi2", "normal");
    m.showHint("h_mini");
  } else if (label == "drag_mini" && bubble.key == "h_mini" && onTovi) {
    success();
    send("tovi2", "eatmini");
    // Assigned rather than counted up, so the value names the mini just eaten whatever it held
    // before.
    askCount = 1;
  } else if (label == "drag_carrot" && bubble.key == "h_carrot1" && onBunny) {
    success();
    send("tovi2", "normal");
    send("bunny", "eatcarrot");
    m.showHint("h_mini1");
  } else if (label == "drag_mini" && bubble.key == "h_mini1" && onTovi) {
    success();
    send("tovi2", "eatmini");
    askCount = 2;
  } else if (label == "drag_kabab" && bubble.key == "h_kabab" && onTovi) {
    success();
    send("tovi2", "eatkabab");
  } else if (label == "drag_mini" && bubble.key == "h_mommini" && overlaps("mom1.mhit")) {
    success();
    send("mom1", "eat");
    send("tovi2", "lookmom");
  } else {
    return false;
  }
  return true;
}

}  // namespace whiskit
