#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "games/common/levels/CharacterCounters.h"
#include "games/whiskit/levels/machinery/Level.h"
#include "games/whiskit/levels/shopping/CloseUp.h"
#include "games/whiskit/levels/shopping/Sections.h"

namespace whiskit {

// Level 2, the trip to the mall: the car brings Tovi, granny sends her in
// with the recipe book, she shops four sections of the mall with her trolley
// (three in a drawn order, the fruit last), pays at the checkout and is
// driven home; 29 successes, then the level-up panel. The level's own
// timeline holds its four scenes (frames 1, 5, 9 and 13) and the transitions
// between them; the story between the demands is told by the clips placed
// in the characters, which call the level back.
class Step1_Whiskit : public machinery::Level, public common::levels::CharacterCounters {
 public:
  Step1_Whiskit();

  // --- LevelHost ---
  bool ownCall(const std::string& method) override;
  int* counter(std::string_view name) override;

  // --- the section scheduler ---
  void setScreen();
  void getOrder() override;
  void checkComplete();

  // --- the close-ups and trolleys ---
  void setItemVisibility();
  void utensilZoomOut();
  void dairyZoomOut();
  void foodZoomOut();
  void fruitZoomOut();
  void afterUtensil();
  void afterDairy();
  void afterFood();
  void afterFruit();
  void afterCallName();
  void afterLaugh();
  void afterClap();
  void afterHurray();
  void afterNice();
  // The close-up's first frame: its trolley is the one filled.
  void enterCloseUp(engine::MovieClip& closeUp);
  // The close-up's open frame: the heroine and trolley of the close-up take
  // over and the checklist opens on the section's page.
  void holdCloseUp(engine::MovieClip& closeUp, std::string_view page, bool fruit);
  // The close-up has zoomed out: the floor's trolley and bag come back.
  void backFromCloseUp();
  void openShelf();
  void closeShelf();
  void stopFruitSound();
  void countDown() { m.countDown(); }

  // The item put in the trolley last; the naming clip reads it.
  static inline std::string storeName;

  bool openDoor = false;
  bool startHint = false;
  // The trolley that setItemVisibility fills (held weakly: it goes with its
  // scene or close-up).
  std::weak_ptr<engine::Object> currentTrolly;
  engine::MovieClip* trolley() const;
  void setTrolley(engine::DisplayObject* trolley);
  // Right drops, finished sections, the picked items and the close-up
  // heroine's reactions (`picked`, `expCount`).
  shopping::CloseUp closeUp;
  shopping::SectionScheduler sections;

  int niceCount = 0;
  int actionCount = 0;

 private:
  void setInitState() override;
  void setHand(engine::MovieClip& hand, const machinery::Demand& bubble) override;
  bool dropTests(const machinery::Demand& bubble) override;
  bool trolleyDrop(const std::string& kind);
  bool wrongDropFirst() override;
  void clickActivity(const std::string& name) override;
  std::optional<machinery::Pick> pick(const std::string& name,
                                      const machinery::Pick& byName) override;
  bool namedButton(const std::string& name) override;
  engine::Point flyBackPoint(engine::Point home) const override;
  void afterTick() override;
  void afterTap(const std::string& /*name*/) override { openShelf(); }
  // The level ends at "end" with the car at "gohome".
  bool finalStateShown(bool goal) const override;
  // A scene button: the tap's common steps, then the timeline plays on.
  void sceneButton(const std::string& button);
  // The open close-up (`zoomScreen.inZoom`), or null.
  engine::MovieClip* inZoom() const;
  std::string zoomLabel() const;
  void mirrorHint();
  // The section callback's common steps (the floor comes back).
  void sectionClosed();
};

}  // namespace whiskit
