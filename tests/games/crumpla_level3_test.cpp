// Crumpla's bedroom inside the game: its 21 requests answered by taps
// through real hit tests, with the hand for each, the lip wiping and the
// loaded brush, up to the level-up panel and its next button; the lose path;
// the edge cases of its script that its tables decide.

#include <string>
#include <string_view>
#include <vector>

#include "crumpla_fixture.h"
#include "games/crumpla/levels/Step3_Crumpla.h"

namespace crumpla_test {
namespace {

using crumpla::Crumpla;
using SC = crumpla::SoundController_Crumpla;

constexpr const char* P = "**.@Step3_Crumpla.";

// One request of the script: the hand while it is open, the taps that answer
// it (a pick and a drop, or one tap) and the hand while its copy is carried
// (0: not checked).
struct Request {
  const char* hint;
  int hand;
  std::vector<const char*> taps;
  int carriedHand = 0;
};

const std::vector<Request>& script() {
  static const std::vector<Request> requests = {
      {"h_nailpaint", 2, {"tovi1.tovihit"}},
      {"h_tovi", 2, {"tovi1.tovihit", "placetovi2"}, 3},
      {"h_dog1", 7, {"dog2.doghit", "placedog3"}, 19},
      {"h_falldress", 20, {"falldress", "beddress"}, 21},
      {"h_dress", 4, {"mom1.momhit", "tovi2.tovihit"}, 5},
      {"h_dress1", 32, {"tovi2.tovihit", "tovi2.tovihit"}, 5},
      {"h_dog", 19, {"dog3.doghit", "tovi2.tovihit"}, 5},
      {"h_bow", 8, {"bow", "tovi2.tovihit"}, 5},
      {"h_gloves", 9, {"gloves", "tovi2.tovihit"}, 5},
      {"h_earring", 10, {"earring", "tovi2.tovihit"}, 5},
      {"h_lipstick", 11, {"lipstick", "tovi2.tovihit"}, 5},
      {"h_tissue", 1, {}},  // the wiping, below
      {"h_makeupbox", 12, {"makeupbox"}},
      {"h_brush", 13, {"brush", "makeupbox"}, 12},
      {"h_brush1", 5, {"tovi2.tovihit"}},  // the brush is already carried
      {"h_necklase", 10, {"necklase", "tovi2.tovihit"}, 5},
      {"h_cookie", 14, {"cookie", "cat2"}, 15},
      {"h_tiera", 15, {"cat2.cat.cathit", "tovi2.tovihit"}, 5},
      {"h_cattiera", 16, {"tiera1", "cat2"}, 15},
      {"h_shoes", 17, {"shoes", "tovi2.tovihit"}, 5},
      {"h_stick", 18, {"mom1.momhit", "tovi2.tovihit"}, 5},
  };
  return requests;
}

// Script lines that wait for `hint`'s bubble to open and check the hand.
std::string open(const Request& r) {
  std::string s;
  s += std::string("until ") + P + "hint.hint.label == \"" + r.hint + "\" within 900\n";
  s += std::string("until ") + P + "hint.visible == true within 900\n";
  s += std::string("until ") + P + "hint.label == \"end\" within 10\n";
  s += std::string("expect ") + P + "hand.frame == " + std::to_string(r.hand) + "\n";
  return s;
}

// Script lines that answer an open request and check the score after it.
std::string answer(const Request& r, int score) {
  std::string s;
  const std::string_view hint = r.hint;
  if (hint == "h_tissue") {
    // Picked under the open bubble, the tissue turns it into "h_move"; the
    // eighth move inside the child's hit area cleans her lips, and moves
    // outside it count nothing.
    s += std::string("tap ") + P + "tissue\n";
    s += std::string("expect ") + P + "hint.hint.label == \"h_move\"\n";
    s += std::string("until ") + P + "hint.label == \"end\" within 10\n";
    for (int i = 0; i < 7; ++i) s += std::string("move ") + P + "tovi2.tovihit\n";
    s += "move 60 60\nmove 60 70\nmove 60 80\n";
    s += std::string("expect ") + P + "tovi2.lipbaby.dirt.alpha == 1\n";
    s += std::string("move ") + P + "tovi2.tovihit\n";
    s += std::string("expect ") + P + "tovi2.label == \"liplaugh\"\n";
    s += std::string("expect ") + P + "hand.frame == 1\n";
  } else {
    if (hint == "h_brush1") {
      s += std::string("expect ") + P + "Dbrush.x == 188\n";
      s += std::string("expect ") + P + "Dbrush.y == 295\n";
      s += std::string("expect ") + P + "Dbrush.frame == 2\n";
    }
    for (std::size_t i = 0; i < r.taps.size(); ++i) {
      s += std::string("tap ") + P + r.taps[i] + "\n";
      if (i == 0 && r.carriedHand)
        s += std::string("expect ") + P + "hand.frame == " + std::to_string(r.carriedHand) + "\n";
    }
    s += std::string("expect ") + P + "hand.frame == 1\n";
  }
  if (hint == "h_brush") {
    // While the brush is dipped nothing can be picked.
    s += std::string("tap ") + P + "shoes\n";
    s += std::string("expect ") + P + "Dshoes.x == -700\n";
  }
  if (hint == "h_stick") return s;
  s += "tick 1\n";
  s += std::string("expect ") + P + "scoreText.text == \"" + std::to_string(score) + "\"\n";
  return s;
}

// The script from `first` open (or from its start) up to `last` open (or to
// its end), answering each request before `last`.
std::string playTo(std::string_view last = "", std::string_view first = "") {
  std::string s;
  bool on = first.empty();
  int score = 0;
  for (const Request& r : script()) {
    score += 100;
    on = on || first == r.hint;
    if (!on) continue;
    s += open(r);
    if (last == r.hint) return s;
    s += answer(r, score);
  }
  return s;
}

class CrumplaLevel3 : public CrumplaTest {
 protected:
  CrumplaLevel3() {
    game_ = start();
    Crumpla::currentLevel = 3;
    game_->createTutorial();
    tap(*game_->tutorial->getChildByName("btnStart"));
    level_ = std::dynamic_pointer_cast<crumpla::Step3_Crumpla>(game_->container->step);
  }
  crumpla::machinery::LevelMachinery& m() { return level_->machinery(); }
  engine::MovieClip& clip(const std::string& path) { return *level_->clip(path); }
  std::string label(const std::string& path) { return clip(path).currentLabel(); }
  int bar() { return clip("gameBar").currentFrame(); }
  void tapAt(const std::string& path) { tap(*m().find(path)); }

  std::shared_ptr<Crumpla> game_;
  std::shared_ptr<crumpla::Step3_Crumpla> level_;
};

// The clock, the first bubble and the first bar window; every request with
// its hand; the wand's goal pose and the panel; Next leads to level 4.
TEST_F(CrumplaLevel3, PlaysThroughEveryRequestToThePanelAndOn) {
  ASSERT_NE(level_, nullptr);
  play(R"(
expect **.@Step3_Crumpla.txtTime.text == "04:00"
expect **.@Step3_Crumpla.tovi2.label == "blank"
expect **.@Step3_Crumpla.tiera.frame == 3
expect **.@Step3_Crumpla.falldress.visible == false
tick 4
expect **.@Step3_Crumpla.hint.visible == false
# A tap on the child before her bubble has opened does nothing.
tap **.@Step3_Crumpla.tovi1.tovihit
expect **.@Step3_Crumpla.tovi1.label == "normal"
tick 1
expect **.@Step3_Crumpla.hint.visible == true
expect **.@Step3_Crumpla.hint.hint.label == "h_nailpaint"
expect **.@Step3_Crumpla.hand.frame == 1
tick 1
expect **.@Step3_Crumpla.hint.label == "end"
expect **.@Step3_Crumpla.hand.frame == 2
tick 19
expect **.@Step3_Crumpla.txtTime.text == "03:59"
expect **.@Step3_Crumpla.scoreText.text == "0"
# The first success: the bar moves one frame on ticks 1, 6, 11 and 16.
tap **.@Step3_Crumpla.tovi1.tovihit
expect **.@Step3_Crumpla.tovi1.label == "nailpaint"
expect **.@Step3_Crumpla.nailpaint.visible == false
tick 1
expect **.@Step3_Crumpla.gameBar.frame == 2
tick 4
expect **.@Step3_Crumpla.gameBar.frame == 2
tick 1
expect **.@Step3_Crumpla.gameBar.frame == 3
tick 4
expect **.@Step3_Crumpla.gameBar.frame == 3
tick 1
expect **.@Step3_Crumpla.gameBar.frame == 4
tick 4
expect **.@Step3_Crumpla.gameBar.frame == 4
tick 1
expect **.@Step3_Crumpla.gameBar.frame == 5
tick 10
expect **.@Step3_Crumpla.gameBar.frame == 5
expect **.@Step3_Crumpla.scoreText.text == "100"
)");
  play(playTo("", "h_tovi"));
  // The wand: the goal pose 12 ticks after the drop, the panel 2 ticks later.
  play(R"(
tick 11
expect **.@Step3_Crumpla.tovi2.label == "windAnim"
tick 1
expect **.@Step3_Crumpla.tovi2.label == "happy"
tick 1
expect **.@Step3_Crumpla.levelUp.visible == false
expect **.@Step3_Crumpla.gameBar.frame == 100
tick 1
expect **.@Step3_Crumpla.levelUp.visible == true
expect **.@Step3_Crumpla.levelUp.scoreBox.levelScore.text == "2100"
expect **.@Step3_Crumpla.levelUp.scoreBox.mySmiley.frame == 1
expect state.Crumpla.star == 3
until **.@Step3_Crumpla.levelUp.label == "end" within 20
)");
  const int bonus = m().levelTime * 10;
  EXPECT_GT(m().levelTime, 30);
  EXPECT_EQ(m().bonusScore, bonus);
  EXPECT_EQ(m().text("levelUp.scoreBox.bonusScore")->text(), std::to_string(bonus));
  play(R"(
tap **.@Step3_Crumpla.levelUp.btnNext
expect state.Crumpla.currentLevel == 4
expect **.@Crumpla.@Tutorial_Crumpla.frame == 4
expect not exists **.@Step3_Crumpla
)");
  EXPECT_EQ(Crumpla::totalScore3, 2100 + bonus);
}

// The clock runs out on tick 6000 without the goal pose: the lose screen,
// the level's points kept without a bonus.
TEST_F(CrumplaLevel3, LostOnTick6000WithThePointsWithoutBonus) {
  play(playTo("h_tovi"));
  const int perSecond = m().params().ticksPerSecond;
  const int played = (m().params().clockLength - m().levelTime) * perSecond + m().tempTime;
  ASSERT_LT(played, 6000);
  rt_.ticks(6000 - played - 1);
  ASSERT_NE(game_->container, nullptr);
  rt_.tick();
  EXPECT_NE(game_->youLose, nullptr);
  EXPECT_EQ(game_->container, nullptr);
  EXPECT_EQ(Crumpla::totalScore3, 100);
}

// Lost during the wand animation, before "happy": all 21 requests' points are
// stored, and no panel opened.
TEST_F(CrumplaLevel3, LostDuringTheWandAnimationKeeps2100Points) {
  play(playTo());
  ASSERT_EQ(label("tovi2"), "windAnim");
  ASSERT_EQ(m().gameScore, 2100);
  m().levelTime = 1;
  m().tempTime = 20;  // the clock runs out on the 5th tick from here
  rt_.ticks(4);
  ASSERT_NE(game_->container, nullptr);
  rt_.tick();
  EXPECT_NE(game_->youLose, nullptr);
  EXPECT_EQ(Crumpla::totalScore3, 2100);
  EXPECT_EQ(Crumpla::starCount, 0) << "no level-up panel opened";
  rt_.ticks(30);
}

// A wrong drop under the open request moves the child one step up her ladder:
// from "lookcat1" straight into the crown triple without bar cost, from a
// triple's first frame to its next at 2 frames.
TEST_F(CrumplaLevel3, WrongDropStepsTheLadderAndCostsNothingFromLookcat1) {
  const struct {
    const char* request;
    const char* before;
    const char* copy;
    const char* after;
    int cost;
  } cases[] = {
      {"h_cattiera", "lookcat1", "tiera1", "Exptensecrown", 0},
      {"h_shoes", "Expnormalcrown", "shoes", "Exptensecrown", 2},
      {"h_gloves", "Expnormalnewdress", "bow", "Exptensenewdress", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    resetAll();
    rt_.stage().removeChildren();
    game_ = start();
    Crumpla::currentLevel = 3;
    game_->createTutorial();
    tap(*game_->tutorial->getChildByName("btnStart"));
    level_ = std::dynamic_pointer_cast<crumpla::Step3_Crumpla>(game_->container->step);
    play(playTo(c.request));
    ASSERT_EQ(label("tovi2"), c.before);
    clip("gameBar").gotoAndStop(50);
    tapAt(c.copy);
    ASSERT_EQ(m().carried(), std::string("D") + c.copy);
    tapAt("stool");
    EXPECT_TRUE(m().flying());
    EXPECT_EQ(label("tovi2"), c.after);
    EXPECT_TRUE(effectPlaying(SC::SOUND_TENSED));
    EXPECT_EQ(bar(), 50 - c.cost);
    rt_.ticks(30);
    EXPECT_EQ(m().carried(), "");
    EXPECT_EQ(clip(c.copy).currentFrame(), 1) << "back in its place";
  }
}

// The ladder drives the child on the stool, where "lookatdog" counts as
// "watch", until she is set down by the bed; from then on the child there.
// Her scolding leaves the dog tense and the cat back at rest.
TEST_F(CrumplaLevel3, TheLadderFollowsTheChildToTheBed) {
  play(playTo("h_tovi"));
  ASSERT_EQ(label("tovi1"), "lookatdog");
  m().responseTime = 0;
  rt_.ticks(60);
  EXPECT_EQ(label("tovi1"), "lookatdog");
  rt_.tick();
  EXPECT_EQ(label("tovi1"), "tense");
  EXPECT_TRUE(effectPlaying(SC::SOUND_TENSED));
  play(playTo("h_dog1", "h_tovi"));
  EXPECT_EQ(m().currentBaby, level_->clip("tovi2"));
  EXPECT_EQ(label("tovi1"), "blank");
  EXPECT_EQ(label("tovi2"), "normal");
  EXPECT_EQ(label("dog2"), "tense");
  EXPECT_EQ(label("cat1"), "normal");
  EXPECT_FALSE(effectPlaying(SC::SOUND_TALK));
  m().responseTime = 0;
  rt_.ticks(61);
  EXPECT_EQ(label("tovi2"), "watch");
  rt_.ticks(60);
  EXPECT_EQ(label("tovi2"), "tense");
  EXPECT_EQ(label("tovi1"), "blank");
}

// The cat on the table meows on tick 151; the next meow comes 150 ticks after
// the meow has ended, not after it began.
TEST_F(CrumplaLevel3, TheNextMeowCountsFromTheEndOfTheLast) {
  rt_.ticks(150);
  EXPECT_EQ(label("cat1"), "normal");
  rt_.tick();
  ASSERT_EQ(label("cat1"), "meow");
  int ticks = 0;
  while (label("cat1") == "meow" && ticks < 100) {
    rt_.tick();
    ++ticks;
  }
  ASSERT_EQ(label("cat1"), "normal");
  EXPECT_GT(ticks, 30);
  EXPECT_EQ(level_->petresponseTime(), 0) << "the meow restarted the timer";
  rt_.ticks(150);
  EXPECT_EQ(label("cat1"), "normal");
  rt_.tick();
  EXPECT_EQ(label("cat1"), "meow");
  EXPECT_EQ(label("cat2"), "blank") << "the cat on the bed is not there yet";
}

// The carried child and the loaded brush have no home: a drop anywhere but
// their target leaves them on the pointer, without a flight.
TEST_F(CrumplaLevel3, CopiesWithoutAHomeStayOnThePointer) {
  play(playTo("h_tovi"));
  tapAt("tovi1.tovihit");
  ASSERT_EQ(m().carried(), "Dbaby");
  sound().playSound(SC::SOUND_CRY);
  rt_.tick();
  EXPECT_FALSE(effectPlaying(SC::SOUND_CRY)) << "the carried child is silent";
  tapAt("stool");
  EXPECT_EQ(m().carried(), "Dbaby");
  EXPECT_FALSE(m().flying());
  tapAt("placetovi2");
  EXPECT_EQ(m().carried(), "");

  play(playTo("h_brush1", "h_dog1"));
  ASSERT_EQ(m().carried(), "Dbrush");
  EXPECT_EQ(m().targetObject, nullptr);
  tapAt("stool");
  EXPECT_EQ(m().carried(), "Dbrush");
  EXPECT_FALSE(m().flying());
  EXPECT_EQ(clip("makeupbox").currentFrame(), 1);
}

// The tissue picked before its bubble has opened: the bubble opens on
// "h_move" at once.
TEST_F(CrumplaLevel3, TissuePickedBeforeItsBubbleOpensAsksForTheWiping) {
  play(playTo("h_lipstick"));
  play(
      "tap **.@Step3_Crumpla.lipstick\ntap **.@Step3_Crumpla.tovi2.tovihit\n"
      "until **.@Step3_Crumpla.hint.hint.label == \"h_tissue\" within 200\n");
  ASSERT_FALSE(clip("hint").visible());
  tapAt("tissue");
  ASSERT_EQ(m().carried(), "Dtissue");
  play(
      "until **.@Step3_Crumpla.hint.visible == true within 10\n"
      "until **.@Step3_Crumpla.hint.hint.label == \"h_move\" within 10\n"
      "until **.@Step3_Crumpla.hint.label == \"end\" within 10\n");
  EXPECT_TRUE(m().toviHintCalled);
  // A tap with the tissue leaves it on the pointer.
  tapAt("stool");
  EXPECT_EQ(m().carried(), "Dtissue");
  EXPECT_FALSE(m().flying());
}

// A wrong drop during the wand animation: the goal pose puts the flying copy
// away; then the panel and its next button, and the level goes with no
// flight left to finish on it.
TEST_F(CrumplaLevel3, AFlightDuringTheWandAnimationEndsWithTheGoalAndNextIsClean) {
  play(playTo());
  ASSERT_EQ(label("tovi2"), "windAnim");
  rt_.ticks(2);
  tapAt("bow");
  ASSERT_EQ(m().carried(), "Dbow");
  tapAt("stool");
  ASSERT_TRUE(m().flying());
  std::weak_ptr<crumpla::Step3_Crumpla> gone = level_;
  play("until **.@Step3_Crumpla.levelUp.visible == true within 20\n");
  EXPECT_FALSE(m().flying());
  EXPECT_EQ(m().carried(), "");
  EXPECT_FALSE(m().find("Dbow")->visible());
  play(
      "until **.@Step3_Crumpla.levelUp.label == \"end\" within 20\n"
      "tap **.@Step3_Crumpla.levelUp.btnNext\n"
      "expect **.@Crumpla.@Tutorial_Crumpla.frame == 4\n");
  level_.reset();
  EXPECT_TRUE(gone.expired());
  rt_.ticks(40);
  EXPECT_NE(game_->tutorial, nullptr);
}

// Every label the level and its clips send a character to is on that
// character: a missing one would leave the story standing.
TEST_F(CrumplaLevel3, EveryLabelTheScriptSendsIsOnItsCharacter) {
  const struct {
    const char* clip;
    std::vector<std::string> labels;
  } cases[] = {
      {"tovi1", {"nailpaint", "lookatdog", "blank", "normal", "watch", "tense", "sobbing", "cry"}},
      {"tovi2",
       {"blank",
        "angry",
        "normal",
        "lookmom",
        "jump",
        "lookmomdress",
        "sayok",
        "Expnormaldress",
        "dance",
        "dogtalk",
        "Expnormalnewdress",
        "pamperdog",
        "Expnormaldog",
        "dropbow",
        "dogjump",
        "dresslaugh",
        "Expnormalgloves",
        "Expnormalearring",
        "applylipstick",
        "sobbinglipstick",
        "liplaugh",
        "brusher",
        "think",
        "remember",
        "asktiera",
        "lookcat",
        "idea",
        "Expnormalnecklase",
        "lookcat1",
        "Exptensecrown",
        "crownlaugh",
        "Expnormalcrown",
        "wearshoes",
        "lookmom1",
        "Expnormalshoes",
        "windAnim",
        "happy",
        "watch",
        "tense",
        "sobbing",
        "cry"}},
      {"mom1",
       {"blank", "comedress", "dresstalk", "normaldress", "normal", "teatalk", "goout", "comestick",
        "sticktalk", "sticknormal", "laugh"}},
      {"dog1", {"stand", "pulldress", "blank", "runaway"}},
      {"dog2", {"blank", "jump", "normal", "tense"}},
      {"dog3", {"blank", "tense", "tense1"}},
      {"cat1", {"normal", "laugh", "meow", "blank"}},
      {"cat2",
       {"blank", "wearcrown", "normalcrown", "meowcrown", "sayno", "cookie", "normal", "angry",
        "tierahappy", "tiera"}},
  };
  for (const auto& c : cases) {
    for (const std::string& name : c.labels) {
      clip(c.clip).gotoAndStop(name);
      EXPECT_EQ(label(c.clip), name) << c.clip;
    }
  }
  // Each outfit's ladder: three frames in a row, recognised by their starts.
  for (const char* suffix :
       {"dress", "newdress", "dog", "gloves", "earring", "necklase", "crown", "shoes"}) {
    engine::MovieClip& child = clip("tovi2");
    child.gotoAndStop(std::string("Expnormal") + suffix);
    child.nextFrame();
    EXPECT_EQ(label("tovi2"), std::string("Exptense") + suffix);
    child.nextFrame();
    EXPECT_EQ(label("tovi2"), std::string("Expsobbing") + suffix);
  }
}

// Arriving at a pose of the bedroom's rigs stops the child's other voices and
// leaves the pose's own.
TEST_F(CrumplaLevel3, RigsKeepOnlyTheirPosesVoice) {
  const struct {
    const char* clip;
    const char* label;
    int kept;  // -1: none
  } cases[] = {
      {"tovi1", "cry", SC::SOUND_CRY},
      {"tovi1", "lookatdog", -1},
      {"tovi1", "watch", SC::SOUND_WATCH},
      {"tovi2", "crownlaugh", SC::SOUND_LAUGH},
      {"tovi2", "jump", SC::SOUND_CLAP},
      {"tovi2", "Exptensecrown", SC::SOUND_TENSED},
      {"tovi2", "Expsobbingshoes", SC::SOUND_SOB},
      {"tovi2", "sobbinglipstick", SC::SOUND_SOB},
      {"tovi2", "Expnormaldog", -1},
      {"tovi2", "happy", SC::SOUND_LAUGH},
  };
  const int voices[] = {SC::SOUND_WATCH, SC::SOUND_TENSED, SC::SOUND_SOB,
                        SC::SOUND_CRY,   SC::SOUND_CLAP,   SC::SOUND_LAUGH};
  for (const auto& c : cases) {
    clip(c.clip).gotoAndStop("blank");
    for (int id : voices) sound().playSound(id);
    clip(c.clip).gotoAndStop(c.label);
    for (int id : voices)
      EXPECT_EQ(effectPlaying(id), id == c.kept) << c.clip << " " << c.label << " sound " << id;
  }
  // A go-to to the pose already shown is no arrival: it stops nothing.
  sound().playSound(SC::SOUND_CRY);
  clip("tovi2").gotoAndStop("happy");
  EXPECT_TRUE(effectPlaying(SC::SOUND_CRY));
}

}  // namespace
}  // namespace crumpla_test
