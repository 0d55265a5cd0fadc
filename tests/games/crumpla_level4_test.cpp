// Crumpla's party inside the game, started at level 4 in both builds: played
// by taps through every request to its panel and the win screen, with the
// clock, the opening, the bar, the request queue's timing and the tea's end;
// lost on tick 6000; a wrong drop under two open requests, a friend's ladder
// timer kept between requests, the tea set's pickable frames, the icon
// button, and the rigs keeping only their pose's voice.

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "crumpla_fixture.h"
#include "games/crumpla/levels/Step4_Crumpla.h"

namespace crumpla_test {
namespace {

using crumpla::Crumpla;
using SC = crumpla::SoundController_Crumpla;

class CrumplaLevel4 : public CrumplaTest {
 protected:
  // Installs the build, shows its first screen and starts level 4 from its
  // tutorial screen.
  void startLevel4(Build build = Build::Module) {
    game_ = startBuild(build);
    ASSERT_NE(game_, nullptr);
    ASSERT_NO_FATAL_FAILURE(startLevel(*game_, 4));
    level_ = std::dynamic_pointer_cast<crumpla::Step4_Crumpla>(game_->container->step);
    ASSERT_NE(level_, nullptr);
  }

  crumpla::machinery::LevelMachinery& m() { return level_->machinery(); }
  engine::MovieClip& clip(const std::string& path) {
    engine::MovieClip* c = level_->clip(path);
    if (!c) throw std::runtime_error("no clip " + path);
    return *c;
  }
  std::string label(const std::string& path) { return clip(path).currentLabel(); }
  int frame(const std::string& path) { return clip(path).currentFrame(); }
  void tapAt(const std::string& path) {
    engine::DisplayObject* o = m().find(path);
    ASSERT_NE(o, nullptr) << path;
    tap(*o);
  }
  void give(const std::string& object, const std::string& target) {
    tapAt(object);
    ASSERT_FALSE(m().carried().empty()) << object << " was not picked";
    tapAt(target);
  }
  bool open(const std::string& bubble, const std::string& hint) {
    return m().bubbleOpen(hint, bubble.c_str());
  }
  // The bubble shows the request (it may still be opening).
  bool asks(const std::string& bubble, const std::string& hint) {
    return m().find(bubble)->visible() && label(bubble + ".hint") == hint;
  }
  // Ticks until the request stands open on its bubble; the ticks it took.
  int waitFor(const std::string& bubble, const std::string& hint, int within = 1500) {
    for (int n = 0; n <= within; ++n) {
      if (open(bubble, hint)) return n;
      rt_.tick();
      if (!game_->container) break;
    }
    ADD_FAILURE() << bubble << " never asked " << hint << " (score " << score() << ")";
    throw std::runtime_error("the party stopped");
  }
  int score() { return m().gameScore; }
  // Answers a request and checks it scored.
  void answer(const std::string& bubble, const std::string& hint,
              const std::function<void()>& how) {
    waitFor(bubble, hint);
    const int before = score();
    how();
    EXPECT_EQ(score(), before + 100) << bubble << " " << hint;
  }
  void answerGive(const std::string& bubble, const std::string& hint, const std::string& object,
                  const std::string& target) {
    answer(bubble, hint, [&] { give(object, target); });
  }
  void answerTap(const std::string& bubble, const std::string& hint, const std::string& path) {
    answer(bubble, hint, [&] { tapAt(path); });
  }

  // The party from its first request to mom's final photo; the queued
  // requests in the order they were drawn.
  void playParty();

  std::shared_ptr<Crumpla> game_;
  std::shared_ptr<crumpla::Step4_Crumpla> level_;
  std::vector<std::string> drawnOrder_;
};

// Ticks one at a time until `done`, counting.
int ticksUntil(engine::Runtime& rt, const std::function<bool()>& done, int within) {
  for (int n = 0; n <= within; ++n) {
    if (done()) return n;
    rt.tick();
  }
  return -1;
}

void CrumplaLevel4::playParty() {
  auto& L = *level_;
  // Phase 1: the cat on the table. The first success opens a bar window of
  // 2 frames, on its ticks 1 and 11.
  answerTap("hint", "h_cat", "cat2");
  std::vector<int> bar;
  for (int n = 0; n < 22; ++n) {
    rt_.tick();
    bar.push_back(frame("gameBar"));
  }
  EXPECT_EQ(bar.front(), 2);
  EXPECT_EQ(bar[9], 2);
  EXPECT_EQ(bar[10], 3);
  EXPECT_EQ(bar.back(), 3);
  // Phase 2: photos with mom. Her bubble shows turned over at the lower spot
  // and the drawn way up at the upper ones.
  const auto ohintAt = [&](const char* hint, double x, double y, double scaleY) {
    waitFor("ohint", hint);
    const engine::DisplayObject& bubble = *m().find("ohint");
    EXPECT_EQ(bubble.x(), x) << hint;
    EXPECT_EQ(bubble.y(), y) << hint;
    EXPECT_EQ(bubble.scaleY(), scaleY) << hint;
  };
  ohintAt("h_camera", 256, 220, -1);
  answerGive("ohint", "h_camera", "camera", "mom.momhit");
  ohintAt("h_mom1", 266, 165, 1);
  answerTap("ohint", "h_mom1", "mom.momhit");
  ohintAt("h_teddy", 256, 220, -1);
  answerGive("ohint", "h_teddy", "teddy", "tovi1.tovihit");
  ohintAt("h_mom", 270, 166, 1);
  answerTap("ohint", "h_mom", "mom.momhit");
  // The icon takes no tap while it appears; at rest it points the hand at
  // itself.
  ASSERT_GE(ticksUntil(
                rt_, [&] { return frame("btnIcon") == 6; }, 1500),
            0);
  tapAt("btnIcon");
  EXPECT_TRUE(m().find("btnIcon")->visible());
  EXPECT_EQ(score(), 500);
  ASSERT_GE(ticksUntil(
                rt_, [&] { return label("btnIcon") == "end"; }, 20),
            0);
  EXPECT_EQ(frame("hand"), 33);
  {
    const int before = score();
    tapAt("btnIcon");
    EXPECT_EQ(score(), before + 100);
    EXPECT_FALSE(m().find("btnIcon")->visible());
    EXPECT_EQ(label("mom"), "goout");
  }
  // Phase 3: the guests arrive.
  answerGive("hint", "h_cakepop", "cakepop", "tovi1.tovihit");
  answer("hint", "h_tovi", [&] {
    tapAt("tovi1.tovihit");
    EXPECT_EQ(m().carried(), "Dbaby");
    EXPECT_EQ(frame("hand"), 7) << "the hand points at the spot by the door";
    tapAt("door");
    EXPECT_EQ(m().carried(), "Dbaby") << "a wrong place leaves her on the pointer";
    EXPECT_FALSE(m().flying());
    tapAt("placetovi2");
  });
  EXPECT_EQ(m().currentBaby, &clip("tovi2"));
  answerTap("hint", "h_door", "door");
  answer("hint", "h_allfrnd", [&] {
    tapAt("allfrnd");
    EXPECT_EQ(m().carried(), "Dfrnds");
    EXPECT_EQ(frame("hand"), 9);
    tapAt("table1");
  });
  answer("hint", "h_tovi1", [&] {
    tapAt("tovi2.tovihit");
    tapAt("placetovi1");
  });
  EXPECT_EQ(m().currentBaby, &clip("tovi1"));
  // Phase 4: the desserts; the queue draws the first on the tick after
  // Mia's, each further one 6 ticks after the last was served.
  answer("mhint", "h_cakepop", [&] {
    EXPECT_EQ(frame("hand"), 12);
    tapAt("cakepop");
    EXPECT_EQ(frame("hand"), 14) << "the hand points at Mia";
    EXPECT_EQ(frame("cakepop"), 3) << "the second cake pop taken";
    tapAt("mia2.mhit");
  });
  const std::vector<std::pair<std::string, std::string>> desserts = {
      {"hint", "h_pcookies"}, {"jhint", "h_pcookies1"}, {"lhint", "h_cakepop1"}};
  for (int served = 0; served < 3; ++served) {
    int waited = 0;
    std::size_t which = 0;
    for (;; ++waited) {
      bool found = false;
      for (std::size_t i = 0; i < desserts.size(); ++i)
        if (asks(desserts[i].first, desserts[i].second)) which = i, found = true;
      if (found) break;
      ASSERT_LT(waited, 30) << "dessert " << served + 1 << " was not asked";
      rt_.tick();
    }
    EXPECT_EQ(waited, served == 0 ? 1 : 6) << "dessert " << served + 1;
    EXPECT_TRUE(L.orderArray1.size() == 4) << "no tea before the desserts are done";
    drawnOrder_.push_back(desserts[which].second);
    waitFor(desserts[which].first, desserts[which].second, 5);
    const int before = score();
    if (which == 0) give("pcookies", "tovi1.tovihit");
    if (which == 1) give("pcookies", "jas2.jhit");
    if (which == 2) give("cakepop", "layla2.lhit");
    EXPECT_EQ(score(), before + 100);
  }
  EXPECT_TRUE(L.busy) << "the queue holds after the third dessert";
  // Phase 5: the blindfold game.
  answerGive("hint", "h_juicetray", "juicetray", "placejuicetray");
  answerGive("mhint", "h_fold", "bfold", "mia2.mhit");
  answerGive("hint", "h_milk", "milk", "mia2.mhit");
  answerGive("lhint", "h_fold", "bfold", "layla2.lhit");
  answerGive("hint", "h_apple", "applejuice", "layla2.lhit");
  answerGive("hint", "h_orange", "orangejuice", "layla2.lhit");
  answerGive("jhint", "h_fold", "bfold", "jas2.jhit");
  answerGive("hint", "h_strawberry", "berryjuice", "jas2.jhit");
  answerGive("hint", "h_fold", "bfold", "tovi1.tovihit");
  answerGive("lhint", "h_cranberry", "cranberryjuice", "tovi1.tovihit");
  answerGive("jhint", "h_pine", "pinejuice", "tovi1.tovihit");
  // Phase 6: the dance and the teas.
  answerTap("hint", "h_radio", "radio");
  answerTap("hint", "h_teapot", "teapot");
  ASSERT_GE(ticksUntil(
                rt_, [&] { return frame("teapot") == 2; }, 200),
            0);
  const std::vector<std::pair<std::string, std::string>> teas = {
      {"hint", "h_htea"}, {"mhint", "h_mtea"}, {"lhint", "h_ltea"}, {"jhint", "h_jtea"}};
  const std::vector<std::string> drinkers = {"tovi1.tovihit", "mia2.mhit", "layla2.lhit",
                                             "jas2.jhit"};
  for (int served = 0; served < 4; ++served) {
    int waited = 0;
    std::size_t which = 0;
    for (;; ++waited) {
      bool found = false;
      for (std::size_t i = 0; i < teas.size(); ++i)
        if (asks(teas[i].first, teas[i].second)) which = i, found = true;
      if (found) break;
      ASSERT_LT(waited, 40) << "tea " << served + 1 << " was not asked";
      rt_.tick();
    }
    EXPECT_EQ(waited, served == 0 ? 6 : 21) << "tea " << served + 1;
    drawnOrder_.push_back(teas[which].second);
    waitFor(teas[which].first, teas[which].second, 5);
    const int before = score();
    give("teapot", drinkers[which]);
    EXPECT_EQ(score(), before + 100);
    EXPECT_EQ(frame("teapot"), 3 + served) << "one serving taken";
  }
  EXPECT_TRUE(L.busy);
  EXPECT_TRUE(L.orderArray.empty() && L.orderArray1.empty()) << "each asked once";
  // The tea ends once, when the last drinker finishes her second pass.
  int teaEnds = 0;
  std::string mia = label("mia2");
  ASSERT_GE(ticksUntil(
                rt_,
                [&] {
                  const std::string now = label("mia2");
                  if (now == "teagood" && mia != now) ++teaEnds;
                  mia = now;
                  return asks("hint", "h_princessbag");
                },
                1500),
            0);
  EXPECT_EQ(teaEnds, 1);
  // Phase 7: the gifts and the final photo.
  answerGive("hint", "h_princessbag", "princessbag", "placebag");
  EXPECT_EQ(label("teapot"), "end1") << "the tea ended before the gifts";
  answerGive("hint", "h_cup1", "princessbag1", "placecup1");
  answerGive("hint", "h_cup2", "princessbag1", "placecup2");
  answerGive("hint", "h_cup3", "princessbag1", "placecup3");
  ohintAt("h_mom2", 270, 166, 1);
  answerTap("ohint", "h_mom2", "mom.momhit");
}

// Both builds play the party through every request to the win screen.
TEST_F(CrumplaLevel4, PlaysThroughEveryRequestToTheWinScreenInBothBuilds) {
  for (Build build : {Build::Module, Build::Standalone}) {
    SCOPED_TRACE(build == Build::Module ? "module build" : "standalone build");
    resetAll();
    rt_.stage().removeChildren();
    drawnOrder_.clear();
    ASSERT_NO_FATAL_FAILURE(startLevel4(build));
    // Three stars in each earlier level, and their totals.
    Crumpla::starCount = 9;
    Crumpla::totalScore1 = 1000;
    Crumpla::totalScore2 = 2000;
    Crumpla::totalScore3 = 3000;
    play(
        "expect **.@Step4_Crumpla.txtTime.text == \"04:00\"\n"
        "expect **.@Step4_Crumpla.tovi1.label == \"normal\"\n"
        "tick 4\n"
        "expect **.@Step4_Crumpla.tovi1.label == \"normal\"\n"
        "expect **.@Step4_Crumpla.cat1.label == \"normal\"\n"
        "expect **.@Step4_Crumpla.hint.visible == false\n"
        "tick 1\n"
        "expect **.@Step4_Crumpla.tovi1.label == \"blank\"\n"
        "expect **.@Step4_Crumpla.cat1.label == \"jumptable\"\n"
        "expect **.@Step4_Crumpla.table1.visible == false\n"
        "tick 20\n"
        "expect **.@Step4_Crumpla.txtTime.text == \"03:59\"\n");
    try {
      playParty();
    } catch (const std::exception& e) {
      FAIL() << e.what();
    }
    EXPECT_EQ(score(), 3700) << "37 requests answered";
    EXPECT_EQ(drawnOrder_.size(), 7u);
    // The goal: the bar fills, and the panel opens within the goal wait.
    ASSERT_GE(ticksUntil(
                  rt_, [&] { return label("tovi1") == "happy"; }, 200),
              0);
    const int left = m().levelTime;
    ASSERT_GE(ticksUntil(
                  rt_, [&] { return m().levelUpShown(); }, 20),
              1);
    EXPECT_EQ(frame("gameBar"), 100);
    EXPECT_EQ(m().bonusScore, m().levelTime * 10);
    EXPECT_GT(left, 30);
    EXPECT_EQ(Crumpla::starCount, 12);
    const int total = 3700 + m().bonusScore;
    ASSERT_GE(ticksUntil(
                  rt_, [&] { return label("levelUp") == "end"; }, 30),
              0);
    tapAt("levelUp.btnNext");
    EXPECT_EQ(game_->container, nullptr);
    ASSERT_NE(game_->youWin, nullptr);
    EXPECT_EQ(Crumpla::totalScore4, total);
    EXPECT_EQ(Crumpla::finalScore, 6000 + total);
    EXPECT_EQ(Crumpla::currentLevel, 1);
    play(
        "expect **.@YouWin_Crumpla.mySmiley.frame == 1\n"
        "expect **.@YouWin_Crumpla.finalScore.text == \"" +
        std::to_string(6000 + total) + "\"\n");
  }
}

// The clock runs out on the level's tick 6000 without "happy": the lose
// screen, with the points but no bonus.
TEST_F(CrumplaLevel4, LostOnTick6000WithThePointsWithoutBonus) {
  ASSERT_NO_FATAL_FAILURE(startLevel4());
  const int opened = waitFor("hint", "h_cat");
  tapAt("cat2");
  EXPECT_EQ(score(), 100);
  // The tutorial's tap started the level; its tick 1 was the first after.
  rt_.ticks(6000 - opened - 1);
  ASSERT_NE(game_->container, nullptr);
  EXPECT_EQ(m().levelTime, 1);
  rt_.tick();
  EXPECT_EQ(game_->container, nullptr);
  ASSERT_NE(game_->youLose, nullptr);
  EXPECT_EQ(Crumpla::totalScore4, 100);
  EXPECT_EQ(Crumpla::currentLevel, 1);
  play("expect **.@YouLose_Crumpla.mySmiley.frame == 4\n");
}

// A wrong drop while the child's request and a friend's are open moves every
// waiting character one step, each step costing 2 bar frames; only Mia has a
// voice of her own.
TEST_F(CrumplaLevel4, WrongDropStepsTheChildAndEveryWaitingFriend) {
  struct Case {
    const char* bubble;
    const char* hint;
    const char* who;
    const char* from;
    const char* to;
    int bar;  // from 10
    bool miaVoice;
  };
  const Case cases[] = {
      {"jhint", "h_pine", "jas2", "normal", "tense", 6, false},
      {"lhint", "h_cranberry", "layla2", "tense", "sobbing", 6, false},
      {"mhint", "h_fold", "mia2", "normal", "tense", 6, true},
      {"mhint", "h_fold", "mia2", "sobbing", "sobbing", 6, false},
      {"jhint", "h_pine", "jas2", "eatcookie", "eatcookie", 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.who) + " at " + c.from);
    resetAll();
    rt_.stage().removeChildren();
    ASSERT_NO_FATAL_FAILURE(startLevel4());
    waitFor("hint", "h_cat");
    m().to(c.who, c.from);
    m().openNow(c.bubble, c.hint);
    waitFor(c.bubble, c.hint, 5);
    ASSERT_EQ(label("tovi1"), "normal");
    clip("gameBar").gotoAndStop(10);
    sound().stopAllSoundEffects();
    give("camera", "radio");
    EXPECT_TRUE(m().flying()) << "the camera flies home";
    EXPECT_EQ(label("tovi1"), "tense");
    EXPECT_EQ(label(c.who), c.to);
    EXPECT_EQ(frame("gameBar"), c.bar);
    EXPECT_TRUE(effectPlaying(SC::SOUND_TENSED)) << "the child's own step";
    EXPECT_EQ(effectPlaying(SC::SOUND_MIATENSED), c.miaVoice);
    EXPECT_FALSE(effectPlaying(SC::SOUND_MIASOBBING));
    for (int id :
         {SC::SOUND_LAYLATENSED, SC::SOUND_LAYLASOBBING, SC::SOUND_JASTENSED, SC::SOUND_JASSOBBING})
      EXPECT_FALSE(effectPlaying(id)) << "Layla and Jas step silently: sound " << id;
    EXPECT_EQ(m().responseTime, 0);
    rt_.ticks(30);
    EXPECT_EQ(frame("camera"), 1) << "back home";
    EXPECT_EQ(m().carried(), "");
  }
}

// A friend's ladder counts only while her request is open, and keeps its
// count from one request to the next: at 100, her first step comes on the
// 31st tick after her bubble has opened.
TEST_F(CrumplaLevel4, AFriendsTimerKeepsItsCountBetweenRequests) {
  ASSERT_NO_FATAL_FAILURE(startLevel4());
  auto& L = *level_;
  m().to("mia2", "normal");
  L.miaresponseTime = 100;
  rt_.ticks(200);
  EXPECT_EQ(L.miaresponseTime, 100) << "no request of hers: her timer stands";
  EXPECT_EQ(label("mia2"), "normal");
  L.showMHint("h_fold");
  ASSERT_GE(ticksUntil(
                rt_, [&] { return L.miaHintCalled; }, 5),
            0);
  EXPECT_EQ(label("mhint"), "end") << "armed once the bubble is open";
  sound().stopAllSoundEffects();
  const int steps = ticksUntil(
      rt_, [&] { return label("mia2") == "tense"; }, 200);
  EXPECT_EQ(steps, 31);
  EXPECT_TRUE(effectPlaying(SC::SOUND_MIATENSED));
  const int next = ticksUntil(
      rt_, [&] { return label("mia2") == "sobbing"; }, 200);
  EXPECT_EQ(next, 130);
  EXPECT_EQ(ticksUntil(
                rt_, [&] { return label("mia2") == "tense"; }, 200),
            130)
      << "sobbing turns back to tense";
}

// The tea set gives a serving only after the pouring and before the last
// serving is gone: on frames 1, 6 and 7 a tap picks nothing. A serving that
// flies home puts the set one frame back.
TEST_F(CrumplaLevel4, TheTeaSetGivesServingsOnlyOnItsFramesTwoToFive) {
  ASSERT_NO_FATAL_FAILURE(startLevel4());
  rt_.ticks(2);
  for (int f : {1, 6, 7}) {
    SCOPED_TRACE(f);
    clip("teapot").gotoAndStop(f);
    tapAt("teapot");
    EXPECT_EQ(m().carried(), "");
    EXPECT_EQ(frame("teapot"), f);
  }
  for (int f : {2, 5}) {
    SCOPED_TRACE(f);
    clip("teapot").gotoAndStop(f);
    tapAt("teapot");
    EXPECT_EQ(m().carried(), "Dtea");
    EXPECT_EQ(frame("teapot"), f + 1) << "one serving taken";
    tapAt("radio");
    rt_.ticks(30);
    EXPECT_EQ(m().carried(), "");
    EXPECT_EQ(frame("teapot"), f) << "the serving went back";
  }
}

// Each rig keeps only its pose's voice: arriving on a frame stops the
// character's other voices; the frames without a script stop nothing.
TEST_F(CrumplaLevel4, RigsKeepOnlyTheirPosesVoice) {
  ASSERT_NO_FATAL_FAILURE(startLevel4());
  rt_.ticks(2);
  const auto playAll = [&](std::initializer_list<int> ids) {
    for (int id : ids) sound().playSound(id);
  };
  const int child[] = {SC::SOUND_WATCH, SC::SOUND_TENSED, SC::SOUND_SOB,
                       SC::SOUND_CRY,   SC::SOUND_CLAP,   SC::SOUND_LAUGH};
  const auto childPlaying = [&] {
    std::vector<int> on;
    for (int id : child)
      if (effectPlaying(id)) on.push_back(id);
    return on;
  };
  playAll({SC::SOUND_SOB, SC::SOUND_CRY, SC::SOUND_CLAP, SC::SOUND_LAUGH});
  clip("tovi1").gotoAndStop(37);
  EXPECT_EQ(childPlaying().size(), 4u) << "frame 37 stops nothing";
  clip("tovi1").gotoAndStop("clap");
  EXPECT_EQ(childPlaying(), std::vector<int>{SC::SOUND_CLAP});
  playAll({SC::SOUND_LAUGH});
  clip("tovi1").gotoAndStop("happy");
  EXPECT_EQ(childPlaying(), std::vector<int>{SC::SOUND_LAUGH});
  clip("tovi1").gotoAndStop("dance");
  EXPECT_TRUE(childPlaying().empty());
  playAll({SC::SOUND_SOB, SC::SOUND_CRY});
  clip("tovi2").gotoAndStop("cry");
  EXPECT_EQ(childPlaying(), std::vector<int>{SC::SOUND_CRY});
  playAll({SC::SOUND_LAUGH});
  clip("tovi2").gotoAndStop("sayhi");
  EXPECT_EQ(childPlaying(), std::vector<int>{SC::SOUND_LAUGH});
  clip("tovi2").gotoAndStop("blank");
  EXPECT_TRUE(childPlaying().empty());

  playAll({SC::SOUND_MIATENSED, SC::SOUND_MIASOBBING, SC::SOUND_LAUGH});
  clip("mia2").gotoAndStop(18);
  EXPECT_TRUE(effectPlaying(SC::SOUND_MIATENSED)) << "frame 18 stops nothing";
  EXPECT_TRUE(effectPlaying(SC::SOUND_MIASOBBING));
  clip("mia2").gotoAndStop("removefold");
  EXPECT_TRUE(effectPlaying(SC::SOUND_MIATENSED));
  EXPECT_FALSE(effectPlaying(SC::SOUND_MIASOBBING));
  EXPECT_TRUE(effectPlaying(SC::SOUND_LAUGH)) << "the child's laugh is not Mia's voice";
  clip("mia2").gotoAndStop("normal");
  EXPECT_FALSE(effectPlaying(SC::SOUND_MIATENSED));
}

}  // namespace
}  // namespace crumpla_test
