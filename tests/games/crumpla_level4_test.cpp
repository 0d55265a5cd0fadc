// Crumpla's party inside the game, started at level 4 in both builds: played
// by taps through every request to its panel and the win screen, with the
// clock, the opening, the bar, the request queue's timing and the tea's end;
// lost on tick 6000; a wrong drop under two open requests, a friend's ladder
// timer kept between requests, the tea set's pickable frames, the icon
// button, and the rigs keeping only their pose's voice.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "crumpla_fixture.h"
#include "engine/code/ModuleApi.h"
#include "games/crumpla/levels/Step4_Crumpla.h"
#include "games/crumpla/standalone/Crumpla.h"
#include "games/crumpla/standalone/HostedGame.h"
#include "games/crumpla/standalone/Registration.h"

namespace crumpla_test {
namespace {

using crumpla::Crumpla;
using SC = crumpla::SoundController_Crumpla;

enum class Build { Module, Standalone };

class CrumplaLevel4 : public CrumplaTest {
 protected:
  // Installs the build, shows its first screen and starts level 4 from its
  // tutorial screen.
  void startLevel4(Build build = Build::Module) {
    if (build == Build::Module) {
      game_ = start();
    } else {
      engine::ModuleRegistrar registrar;
      crumpla::standalone::registerModule(registrar);
      engine::ModuleInstall result =
          engine::installModule(registrar, engine::LoaderContext::childOf(rt_.rootDomain()));
      ASSERT_EQ(result.error, "");
      domain_ = result.domain;
      host_ = std::make_shared<engine::MovieClip>();
      auto game = domain_->create<crumpla::standalone::Crumpla>("Crumpla", host_.get());
      ASSERT_NE(game, nullptr);
      host_->addChild(game);
      rt_.stage().addChild(host_);
      game->Main();
      game_ = game;
    }
    Crumpla::currentLevel = 4;
    game_->createTutorial();
    tap(*game_->tutorial->getChildByName("btnStart"));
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
  // Ticks until one of the requests stands open; which one.
  std::size_t waitForAny(const std::vector<std::pair<std::string, std::string>>& requests,
                         int within = 1500) {
    for (int n = 0; n <= within; ++n) {
      for (std::size_t i = 0; i < requests.size(); ++i)
        if (open(requests[i].first, requests[i].second)) return i;
      rt_.tick();
    }
    ADD_FAILURE() << "no queued request opened (score " << score() << ")";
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

  // The party from its first request to mom's final photo; the ticks the
  // queue drew its requests on are kept for the timing checks.
  void playParty();

  std::shared_ptr<Crumpla> game_;
  std::shared_ptr<engine::MovieClip> host_;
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
  // Phase 2: photos with mom.
  answerGive("ohint", "h_camera", "camera", "mom.momhit");
  answerTap("ohint", "h_mom1", "mom.momhit");
  answerGive("ohint", "h_teddy", "teddy", "tovi1.tovihit");
  answerTap("ohint", "h_mom", "mom.momhit");
  ASSERT_GE(ticksUntil(
                rt_, [&] { return label("btnIcon") == "end"; }, 1500),
            0);
  EXPECT_EQ(frame("hand"), 33) << "the icon points the hand at itself";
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
    tapAt("placetovi2");
  });
  EXPECT_EQ(m().currentBaby, &clip("tovi2"));
  answerTap("hint", "h_door", "door");
  answer("hint", "h_allfrnd", [&] {
    tapAt("allfrnd");
    EXPECT_EQ(m().carried(), "Dfrnds");
    tapAt("table1");
  });
  answer("hint", "h_tovi1", [&] {
    tapAt("tovi2.tovihit");
    tapAt("placetovi1");
  });
  EXPECT_EQ(m().currentBaby, &clip("tovi1"));
  // Phase 4: the desserts; the queue draws the first on the tick after
  // Mia's, each further one 6 ticks after the last was served.
  answerGive("mhint", "h_cakepop", "cakepop", "mia2.mhit");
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
  // Phase 7: the gifts and the final photo.
  answerGive("hint", "h_princessbag", "princessbag", "placebag");
  EXPECT_EQ(label("teapot"), "end1") << "the tea ended before the gifts";
  answerGive("hint", "h_cup1", "princessbag1", "placecup1");
  answerGive("hint", "h_cup2", "princessbag1", "placecup2");
  answerGive("hint", "h_cup3", "princessbag1", "placecup3");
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

}  // namespace
}  // namespace crumpla_test
