#pragma once

#include <string>
#include <string_view>

#include "games/zorbo/levels/machinery/ActivityScene.h"

namespace zorbo {

// Level 9 of the story: the heroine's bedroom, in three scenes chosen by
// Zorbo::currentBedroomLevel. The night (2): a mosquito frightens the alien,
// it is handed its photo and a ball, refuses to sleep, is given a toy, five
// kisses, a doll, the music box, the lamp switched off and strokes until it
// sleeps; the level-up panel ends the chapter. The morning (3): the heroine
// wakes it and the bath icon hands the story over. The dream (4): the
// heroine wakes, is given her duck, laughs, and the last panel leads to the
// win screen.
class BedRoom_Zorbo : public machinery::ActivityScene<BedRoom_Zorbo> {
 public:
  BedRoom_Zorbo();

  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onMove(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  // --- callbacks of the bedroom's clips ---
  void actHint();
  void alienAskForPhoto();
  void photoDone();
  void callCircle();
  void nextCircleActivity();
  void afterToviTalk();
  void afterPlay();
  void kissAnim();
  void afterKissIconAppear();
  void afterWakeUp();
  void afterToviWakeUp();
  void ShowLevelUp();

  void nextActivity() override;
  int currentSubLevel() const override { return scene; }
  int chapter() const override;
  void chapterEnd() override;
  void restartValues() override;
  // The carried copy's name, with the label of `Dtoy1` ("Dtoy1.duck").
  std::string carriedName() const { return m.carriedName("Dtoy1"); }

  // --- the bedroom's rules, run by the shared press ---
  bool drop(const std::string& name);
  bool pick(const std::string& name);
  bool clickActivity(const std::string& name);

  // The scene: 2 night, 3 morning, 4 dream (Zorbo::currentBedroomLevel at
  // the start).
  int scene = 2;
  int toyCnt = 0;
  int kissCnt = 0;
  int lampCnt = 0;
  int waterTimer = 0;
  int dropCount = 0;
  int laughCnt = 0;
  int laughCnt2 = 0;
  int loopCnt5 = 0;
  bool isClickable = false;

 private:
  void randomToyActivity();
  void hint(const std::string& label, double x, double y);
  void showHint(const std::string& label);
  void kiss(const std::string& spot);
  void carry(std::string_view copy, std::string_view label = {});
  void success();
  void ladder();
  void alien(std::string_view label);
  void swapBedAndRack();
};

}  // namespace zorbo
