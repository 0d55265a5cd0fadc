// The kitchen's taps and rub: what a drop, a tap or a pick does at each
// stage of the meal. Each rule needs the pointing hand at its label or the
// bubble showing its request, so the stages come in one order only.

#include "games/zorbo/Zorbo.h"
#include "games/zorbo/levels/Kitchen_Zorbo.h"

namespace zorbo {

namespace {
using M = machinery::ActivityMachinery;
}  // namespace

std::string Kitchen_Zorbo::carriedName() const {
  if (!m.dragObject) return "";
  std::string name = m.dragObject->name();
  if (const auto* copy = m.dragObject->asMovieClip(); copy && name == "Dserve")
    name += "." + copy->currentLabel();
  return name;
}

void Kitchen_Zorbo::onDown(engine::MouseEvent& e) {
  auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
  if (!target) return;
  const std::string name = target->name();
  if (name == "btnPause") m.pauseTap();
  if (m.panelTap(name)) return;
  if (m.flying()) return;
  if (m.dragObject) drop(name);
  if (M::filtered(name)) return;
  if (tapActivity(name)) return;
  const auto* hand = m.find("bighand");
  if (!m.dragObject && hand && hand->visible()) pick(name);
}

// --- drops: by the carried copy, the first rule that holds ---

bool Kitchen_Zorbo::drop(const std::string&) {
  const std::string carried = carriedName();
  if (carried == "Dboth") {
    if (!m.pointerOver("hitBoth") || !m.handAt("putBoth_KT")) return false;
    m.removeDragObject();
    m.updateScoreBar();
    takesTaps("hitBoth", false);
    handTo1();
    m.to("alien", "normal");
    m.to("tovi2", "normal");
    m.currentBaby = m.clip("tovi2");
    m.setDemand("pickPlate", 7);
    return true;
  }
  if (carried.rfind("Dserve.", 0) == 0) return dropServed(carried.substr(7));
  return false;
}

bool Kitchen_Zorbo::dropServed(const std::string& label) {
  auto* alien = m.clip("alien");
  const auto alienTo = [alien](const char* to) {
    if (alien) alien->gotoAndStop(to);
  };
  const auto done = [this] {
    m.updateScoreBar();
    m.removeDragObject();
  };
  if (label == "plate") {
    if (!m.copyOverlaps("hitTable")) return false;
    handTo1();
    done();
    if (auto* plate = m.clip("Fbutter")) {
      plate->setVisible(true);
      plate->gotoAndStop("empty");
    }
    m.setDemand("foodPanel", 5);
  } else if (label == "pizza" && at("oven", "open") && m.handAt("insideOven") &&
             m.pointerOver("hitOven")) {
    resetHint();
    done();
    laughCnt = 0;
    m.to("oven", "openWithPizza");
    tovi("normal");
    alienTo("normal");
    m.to("hand1", "toCloseOven_KT");
  } else if (label == "pizza" && m.handAt("onTable_KT") && m.pointerOver("hitTable")) {
    done();
    handTo1();
    resetHint();
    tovi("normal");
    m.to("Fbutter", "pizza");
    m.to("hand1", "toCloseOven_KT");
  } else if (label == "pizza" && m.handAt("toMouth_KT") && m.pointerOver("hitMouth")) {
    done();
    resetHint();
    handTo1();
    m.to("Fbutter", "empty");
    tovi("normalLookAtAlien");
    alienTo("throwOutFood");
    playEffects("alien_eat3");
  } else if (label == "glass" && m.handAt("putGlasses_KT") && m.copyOverlaps("hitGlass") &&
             m.bubbleAsks("glasses")) {
    handTo1();
    done();
    resetHint();
    for (const char* glass : {"glass1", "glass2"})
      if (auto* g = m.clip(glass)) g->gotoAndStop(1);
    tovi("normal");
    m.setDemand("askJuice", m.waitTime);
  } else if (label == "juice" && m.pointerOver("hitTovi2") && m.bubbleAsks("juice")) {
    done();
    resetHint();
    tovi("juiceAnim");
    swap("tovi2", "table");
    m.to("glass1", "blank");
    m.to("glass2", "blank");
  } else if (label == "juiceGlass" && alienTurn && m.bubbleAsks("juiceGlass") &&
             m.pointerOver("hitMouth")) {
    alienTurn = false;
    done();
    alienTo("juiceDrink");
    tovi("normalLookAtAlien");
    resetHint();
    m.setDemand("toviAskJuice", 10);
  } else if (label == "juiceGlass" && !alienTurn && m.bubbleAsks("juiceGlass") &&
             m.pointerOver("hitTovi2")) {
    done();
    tovi("drinkJuice");
    resetHint();
    takesTaps("hitTable", true);
  } else if (label == "chocolate" && m.copyOverlaps("hitMouth") && m.bubbleAsks("chocolate")) {
    done();
    resetHint();
    alienTo("chocolateAnim");
    tovi("normalLookAtAlien");
  } else if (label == "butter" && m.handAt("onTable_KT") && m.pointerOver("hitTable")) {
    handTo1();
    done();
    resetHint();
    if (auto* plate = m.clip("Fbutter")) plate->gotoAndStop(1);
    swap("alien", "table");
    alienTo("butterAnim");
    tovi("normalLookAtAlien");
  } else if (label == "spreadCheese" && atFrame("dustbin", 2) && m.handAt("toDustbin_KT") &&
             m.pointerOver("hitDustbin")) {
    handTo1();
    done();
    if (auto* dust = m.clip("dustbin.dust")) {
      dust->setVisible(true);
      dust->gotoAndPlay(2);
    }
    resetHint();
    tovi("normal");
  } else if (label == "jelly" && m.handAt("onTable_KT") && m.pointerOver("hitTable") &&
             atFrame("fridge", 2) && at("hint.hint", "jelly")) {
    handTo1();
    done();
    resetHint();
    show("Fjelly", true);
    show("Fbutter", false);
    m.setDemand("closeFridge", m.waitTime);
    genCnt = 0;
    alienTo("normal");
    tovi("normal");
  } else if (label == "jelly" && m.handAt("jellyGiveToAlien_KT") && m.pointerOver("hitAlienFace") &&
             at("hint.hint", "jelly2")) {
    handTo1();
    done();
    resetHint();
    alienTo("eatingJelly");
    playEffects("alien_eat");
    tovi("normalLookAtAlien");
  } else if (label == "donut" && m.handAt("onTable_KT") && m.copyOverlaps("hitTable")) {
    handTo1();
    done();
    show("Fbutter", false);
    resetHint();
    swap("alien", "table");
    alienTo("donutAnim");
    tovi("normalLookAtAlien");
  } else if (label == "donut" && m.handAt("donutsGiveToAlien_KT") &&
             m.pointerOver("hitAlienFace")) {
    takesTaps("hitAlienFace", false);
    handTo1();
    done();
    alienTo("holdDonut");
    tovi("normalLookAtAlien");
    isAlienHint = false;
    m.setDemand("thinkAbtDonut", 9);
  } else {
    return false;
  }
  return true;
}

// --- single taps, while nothing is carried ---

bool Kitchen_Zorbo::tapActivity(const std::string& name) {
  if (m.dragObject) return false;
  if (name == "hitOvenDoor" && m.handAt("toCloseOven_KT") && at("oven", "openWithPizza")) {
    handTo1();
    m.updateScoreBar();
    m.to("oven", "pizzaInside");
    playEffects("ovenDoorOpen");
    swap("dustbin", "ovenButton");
    swap("juice", "ovenButton");
    if (auto* panel = m.clip("ovenButton")) panel->gotoAndPlay(2);
  } else if (name == "hitOvenDoor" && m.handAt("toCloseOven_KT") && at("oven", "open")) {
    handTo1();
    m.updateScoreBar();
    if (auto* oven = m.clip("oven")) oven->gotoAndStop(1);
    playEffects("ovenDoorOpen");
    laughCnt = 0;
    m.to("alien", "feedAnim");
    m.setDemand("pizza", m.waitTime);
  } else if (name == "hitOvenON" && m.handAt("ovenON_KT") && at("ovenButton", "mid")) {
    m.updateScoreBar();
    handTo1();
    if (auto* lamp = m.clip("ovenButton.panel")) lamp->gotoAndStop(2);
    m.to("tovi2", "normalLookAtAlien");
    m.to("alien", "waitingAnim");
    timerActivity();
  } else if (name == "hitOvenON" && m.handAt("ovenOFF_KT") && at("ovenButton", "mid")) {
    m.updateScoreBar();
    handTo1();
    if (auto* lamp = m.clip("ovenButton.panel")) lamp->gotoAndStop(1);
    if (auto* panel = m.clip("ovenButton")) panel->gotoAndPlay("disappear");
    swap("ovenButton", "dustbin");
    m.to("tovi2", "normal");
  } else if (name == "hitOven" && m.handAt("insideOven")) {
    handTo1();
    m.to("oven", "openWithPizza");
    playEffects("ovenDoorOpen");
    m.updateScoreBar();
    m.setDemand("pickPizza", 7);
  } else if (name == "hitFreez" && m.handAt("toOpenFridge")) {
    takesTaps("hitFreez", false);
    handTo1();
    m.updateScoreBar();
    playEffects("fridgeClose");
    if (auto* fridge = m.clip("fridge")) fridge->gotoAndStop(2);
    takesTaps("hitfridgeJelly", true);
    swap("fridge", "oven");
    m.setDemand("askJelly", 5);
  } else if (name == "hitCloseFridge" && m.handAt("toCloseFridge_KT") && atFrame("fridge", 2)) {
    handTo1();
    m.updateScoreBar();
    playEffects("fridgeClose");
    if (auto* fridge = m.clip("fridge")) fridge->gotoAndStop(1);
    swap("oven", "fridge");
    takesTaps("hitCloseFridge", false);
    m.setDemand("playJellyAnim", 5);
  } else if (name == "hitAlienFace" && m.handAt("clickAlien_KT")) {
    handTo1();
    m.updateScoreBar();
    swap("alien", "table");
    show("Fjelly", false);
    m.to("alien", "jellyAnim");
    tovi("normalLookAtAlien");
    takesTaps("hitAlienFace", false);
  } else {
    return false;
  }
  return true;
}

// --- picks ---

// Carries `Dserve` showing `label`, with the click of a pick.
void Kitchen_Zorbo::serve(std::string_view label) {
  playEffects("click");
  if (auto* copy = m.clip("Dserve")) copy->gotoAndStop(std::string(label));
  m.attachDragObject("Dserve", "");
}

bool Kitchen_Zorbo::pick(const std::string& name) {
  const bool panelReady = atFrame("foodPanel", 1);
  auto* alien = m.clip("alien");
  if (name == "hitTovi" && m.handAt("pickBoth_KT")) {
    resetHint();
    M::stopAllEffects();
    takesTaps("hitTovi", false);
    m.to("alien1", "blank");
    m.to("tovi", "blank");
    m.to("hand1", "putBoth_KT");
    m.attachDragObject("Dboth", "");
  } else if (name == "hitPlate" && m.handAt("pickPlate_KT")) {
    takesTaps("hitPlate", false);
    serve("plate");
    if (auto* plate = m.clip("kitchen.p1")) plate->gotoAndStop(2);
    m.to("hand1", "onTable_KT");
  } else if (name == "pizza" && panelReady && m.bubbleAsks("pizza")) {
    serve("pizza");
    m.to("foodPanel.pizza", "empty");
    laughCnt = 0;
    takesTaps("pizza", false);
    m.to("hand1", "insideOven");
    m.to("oven", "open");
    playEffects("fridgeOpen");
  } else if (name == "hitOven" && m.bubbleAsks("pizzaFromOven")) {
    takesTaps("hitOven", false);
    serve("pizza");
    m.to("oven", "open");
    m.to("hand1", "onTable_KT");
  } else if (name == "hitTable" && m.bubbleAsks("pizza") && afterBakingInOven) {
    serve("pizza");
    m.to("hand1", "toMouth_KT");
    m.to("Fbutter", "empty");
  } else if (name == "towel" && m.bubbleAsks("towel")) {
    playEffects("click");
    m.attachDragObject("Dtowel2", "");
    tovi("normal");
    m.responseTime = 0;
    resetHint();
    if (auto* towel = m.clip("towel")) towel->gotoAndStop(2);
    m.setDemand("cleanWithTowel", 5);
  } else if (name == "hitGlass2" && m.bubbleAsks("glasses") && m.handAt("pickGlass_KT")) {
    takesTaps("hitGlass", false);
    serve("glass");
    show("kitchen.g1", false);
    show("kitchen.g2", false);
    m.to("hand1", "putGlasses_KT");
  } else if (name == "juice" && m.bubbleAsks("juice")) {
    serve("juice");
    if (auto* jug = m.clip("juice")) jug->gotoAndStop(2);
  } else if ((name == "glass1" || name == "glass2") && m.bubbleAsks("juiceGlass") &&
             at(name, "end")) {
    auto* glass = m.clip(name);
    glass->gotoAndStop("blank");
    serve("juiceGlass");
    currentGlass = glass;
  } else if (name == "chocolate" && m.bubbleAsks("chocolate")) {
    serve("chocolate");
    m.to("chocolate", "blank");
  } else if (name == "butter" && panelReady && m.bubbleAsks("butter")) {
    serve("butter");
    m.to("foodPanel.butter", "empty");
    laughCnt = 0;
    m.to("hand1", "onTable_KT");
  } else if (name == "spreadedCheese" && m.bubbleAsks("cheeseDust")) {
    serve("spreadCheese");
    if (auto* cheese = m.clip("spreadedCheese")) cheese->gotoAndStop(2);
    playEffects("dustbinOpen");
    if (auto* bin = m.clip("dustbin")) bin->gotoAndStop(2);
    show("dustbin.dust", false);
    m.to("hand1", "toDustbin_KT");
  } else if (name == "hitfridgeJelly" && atFrame("fridge", 2) && m.bubbleAsks("jelly")) {
    takesTaps("hitfridgeJelly", false);
    serve("jelly");
    if (auto* jelly = m.clip("fridge.jelly")) jelly->gotoAndStop(2);
    m.to("hand1", "onTable_KT");
  } else if (name == "hitTable" && m.bubbleAsks("jelly2")) {
    takesTaps("hitAlienFace", true);
    serve("jelly");
    if (auto* jelly = m.clip("Fjelly")) jelly->gotoAndStop(2);
    m.to("hand1", "jellyGiveToAlien_KT");
  } else if (name == "donut" && panelReady && m.bubbleAsks("donut")) {
    serve("donut");
    m.to("foodPanel.donut", "empty");
    laughCnt = 0;
    m.to("hand1", "onTable_KT");
  } else if (name == "hitHeadDonut" && m.handAt("clickDonut_KT")) {
    takesTaps("hitHeadDonut", false);
    serve("donut");
    if (alien) alien->gotoAndStop("normal");
    m.to("hand1", "donutsGiveToAlien_KT");
  } else {
    return false;
  }
  return true;
}

// --- the towel's rub ---

void Kitchen_Zorbo::onMove(engine::MouseEvent&) {
  if (M::stopsHere()) return;
  if (carriedName() == "Dtowel2") towelRub();
}

// Every fifth move over the mouth wipes the dirt one frame on; the mouth is
// clean once the dirt shows its label "end".
void Kitchen_Zorbo::towelRub() {
  if (!at("alien", "dirtyMouth") || !m.bubbleAsks("cleanMouth")) return;
  auto* dirt = m.clip("alien.alien.dirt");
  if (!dirt) return;
  if (m.pointerOver("hitMouth")) {
    m.toviHintCalled = false;
    ++waterTimer;
    tovi("normal");
    if (waterTimer == 5) {
      waterTimer = 0;
      dirt->nextFrame();
    }
  }
  if (dirt->currentLabel() != "end") return;
  m.updateScoreBar();
  m.removeDragObject();
  if (auto* towel = m.clip("towel")) towel->gotoAndStop(1);
  takesTaps("hitGlass", true);
  resetHint();
  m.to("alien", "normal");
  m.setDemand("pickGlass", 5);
}

}  // namespace zorbo
