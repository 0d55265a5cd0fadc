// The level container and the step base.
#include <vector>

#include "crumpla_fixture.h"
#include "engine/events/MouseEvent.h"
#include "games/crumpla/Step_Crumpla.h"
#include "games/crumpla/levels/Step1_Crumpla.h"

namespace crumpla_test {
namespace {

using crumpla::Container_Crumpla;
using crumpla::Crumpla;
using engine::Event;
using engine::MouseEvent;

const char* const kForwarded[] = {MouseEvent::MOUSE_DOWN, Event::ENTER_FRAME,
                                  MouseEvent::MOUSE_MOVE, MouseEvent::ROLL_OVER,
                                  MouseEvent::MOUSE_OUT};

// A level class that records what reaches it and what it saw in its init.
class ProbeLevel : public crumpla::Step_Crumpla {
 public:
  static inline std::vector<std::string> calls;
  static inline bool initSawParent = false;
  static inline int initFrame = 0;
  static inline bool initSawPlaying = true;

  void init() override {
    calls.push_back("init");
    initSawParent = parent() != nullptr;
    initFrame = currentFrame();
    initSawPlaying = isPlaying();
    // Whatever a level does to the music here, the container sets it after.
    if (Crumpla::soundController) Crumpla::soundController->setMusicVolume(55);
  }
  void onDown(MouseEvent&) override { calls.push_back("onDown"); }
  void onMove(MouseEvent&) override { calls.push_back("onMove"); }
  void onOut(MouseEvent&) override { calls.push_back("onOut"); }
  void onRoll(MouseEvent&) override { calls.push_back("onRoll"); }
  void onEnter(Event&) override { calls.push_back("onEnter"); }
};

class CrumplaContainerTest : public CrumplaTest {
 protected:
  CrumplaContainerTest() {
    ProbeLevel::calls.clear();
    game_ = install();
    domain_->registerClass<ProbeLevel>("Step3_Crumpla");
    rt_.stage().addChild(game_);
  }
  std::shared_ptr<Container_Crumpla> makeContainer(int level) {
    Crumpla::currentLevel = level;
    auto c = domain_->create<Container_Crumpla>("Container_Crumpla", game_.get());
    c->init();
    return c;
  }
  std::shared_ptr<Crumpla> game_;
};

TEST_F(CrumplaContainerTest, StartsTheLevelStoppedOnFrameOneAsItsChildBeforeInit) {
  auto c = makeContainer(3);
  ASSERT_NE(c->step, nullptr);
  EXPECT_EQ(c->step->className(), "Step3_Crumpla");
  EXPECT_EQ(ProbeLevel::calls, std::vector<std::string>{"init"});
  EXPECT_TRUE(ProbeLevel::initSawParent);
  EXPECT_EQ(ProbeLevel::initFrame, 1);
  EXPECT_FALSE(ProbeLevel::initSawPlaying);
  EXPECT_EQ(c->getChildAt(c->numChildren() - 1), c->step);
  EXPECT_EQ(c->parent(), nullptr) << "not attached yet";
  EXPECT_DOUBLE_EQ(Crumpla::soundController->musicVolume, 0.8);
  for (const char* type : kForwarded) EXPECT_TRUE(c->hasEventListener(type)) << type;
  EXPECT_FALSE(c->hasEventListener(MouseEvent::MOUSE_OVER));
  EXPECT_FALSE(c->hasEventListener(MouseEvent::MOUSE_UP));
}

TEST_F(CrumplaContainerTest, ForwardsPointerAndFrameEventsToTheLevel) {
  auto c = makeContainer(3);
  game_->addChild(c);
  c->setX(10);
  ProbeLevel::calls.clear();
  rt_.tick();
  EXPECT_EQ(ProbeLevel::calls, std::vector<std::string>{"onEnter"});

  rt_.pointer().move(110, 50);
  ProbeLevel::calls.clear();
  MouseEvent down(MouseEvent::MOUSE_DOWN, true, 0, 0, true);
  c->step->dispatchEvent(down);  // bubbles from the level up to the container
  EXPECT_EQ(ProbeLevel::calls, std::vector<std::string>{"onDown"});
  EXPECT_DOUBLE_EQ(c->prevx, 100);
  EXPECT_DOUBLE_EQ(c->prevy, 50);

  for (const char* type : {MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_OUT}) {
    MouseEvent e(type, true, 0, 0, false);
    c->step->dispatchEvent(e);
  }
  MouseEvent roll(MouseEvent::ROLL_OVER, false, 0, 0, false);
  c->dispatchEvent(roll);
  EXPECT_EQ(ProbeLevel::calls, (std::vector<std::string>{"onDown", "onMove", "onOut", "onRoll"}));

  // A second registration adds nothing: each event still arrives once.
  c->addListeners();
  ProbeLevel::calls.clear();
  rt_.tick();
  EXPECT_EQ(ProbeLevel::calls, std::vector<std::string>{"onEnter"});
}

TEST_F(CrumplaContainerTest, ALevelNumberOutsideTheTableGivesAnEmptyContainer) {
  for (int level : {0, 5}) {
    SCOPED_TRACE(level);
    auto c = makeContainer(level);
    EXPECT_EQ(c->step, nullptr);
    EXPECT_EQ(c->numChildren(), 0);
    for (const char* type : kForwarded) EXPECT_TRUE(c->hasEventListener(type)) << type;
    game_->addChild(c);
    rt_.tick();
    MouseEvent down(MouseEvent::MOUSE_DOWN, true, 0, 0, true);
    c->dispatchEvent(down);
    EXPECT_EQ(c->prevx, 0) << "forwards nothing";
    c->removeListeners();
    game_->removeChild(c.get());
  }
}

// After the tear-down: no listener, no level, the level without children,
// and every clip of it, at any depth, standing still.
TEST_F(CrumplaContainerTest, TearDownLeavesNoListenerNoLevelAndNoClipRunning) {
  Crumpla::currentLevel = 3;  // the probe in the bedroom's scene
  auto c = domain_->create<Container_Crumpla>("Container_Crumpla", game_.get());
  c->init();
  game_->addChild(c);
  std::shared_ptr<crumpla::Step_Crumpla> level = c->step;
  // The level-up panel plays on the level; the nail painting plays inside
  // the heroine.
  auto panel = level->child<engine::MovieClip>("levelUp");
  panel->gotoAndPlay(2);
  level->child<engine::MovieClip>("tovi1")->gotoAndStop("nailpaint");
  auto anim = level->child<engine::MovieClip>("tovi1")->child<engine::MovieClip>("anim");
  rt_.ticks(3);
  ASSERT_NE(anim, nullptr);
  ASSERT_TRUE(panel->isPlaying());
  ASSERT_TRUE(anim->isPlaying());

  c->removeListeners();
  for (const char* type : kForwarded) EXPECT_FALSE(c->hasEventListener(type)) << type;
  EXPECT_EQ(c->step, nullptr);
  EXPECT_EQ(c->numChildren(), 0);
  EXPECT_EQ(level->numChildren(), 0);
  EXPECT_EQ(level->parent(), nullptr);
  EXPECT_FALSE(level->isPlaying());
  EXPECT_FALSE(panel->isPlaying());
  EXPECT_FALSE(anim->isPlaying());
  const int frame = anim->currentFrame();
  rt_.ticks(3);
  EXPECT_EQ(anim->currentFrame(), frame);

  c->removeListeners();  // a second call finds nothing to do
  EXPECT_EQ(c->numChildren(), 0);
}

// A level that ends itself inside its own pointer handler (level 1's next
// button) tears down its own container; both are released once the handler
// has returned, and nothing after the end touches the level.
TEST_F(CrumplaContainerTest, ALevelEndingItselfIsDiscardedAfterItsHandler) {
  game_->createTutorial();
  game_->startGame();
  std::weak_ptr<Container_Crumpla> container = game_->container;
  std::weak_ptr<crumpla::Step_Crumpla> level = game_->container->step;
  winLevel(*level.lock());
  EXPECT_TRUE(container.expired());
  EXPECT_TRUE(level.expired());
  EXPECT_NE(game_->tutorial, nullptr);
  EXPECT_EQ(game_->container, nullptr);
}

// The level's clock counts while the game runs and stands while paused.
TEST_F(CrumplaContainerTest, FrameTicksReachTheLevelWhilePausedAndItSkipsThem) {
  game_->startGame();
  auto* level = dynamic_cast<crumpla::Step1_Crumpla*>(game_->container->step.get());
  ASSERT_NE(level, nullptr);
  rt_.ticks(4);
  EXPECT_EQ(level->machinery().tempTime, 4);
  Crumpla::Paused = true;
  rt_.ticks(4);
  EXPECT_EQ(level->machinery().tempTime, 4);
}

}  // namespace
}  // namespace crumpla_test
