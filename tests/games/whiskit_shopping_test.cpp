// The shopping level's pieces: the section scheduler (the drawn order of the
// three mall sections, the fruit section after them), the pointing-hand
// table, the shelf items' kinds, goods and fly-back places, the dairy
// shelf's sliding doors, the close-ups' bookkeeping, the trolleys' goods and
// the cue table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Random.h"
#include "games/whiskit/levels/shopping/CloseUp.h"
#include "games/whiskit/levels/shopping/Cues.h"
#include "games/whiskit/levels/shopping/DairyDoors.h"
#include "games/whiskit/levels/shopping/HandTable.h"
#include "games/whiskit/levels/shopping/Sections.h"
#include "games/whiskit/levels/shopping/ShelfItems.h"
#include "games/whiskit/levels/shopping/Trolleys.h"

namespace {

using whiskit::shopping::HandCall;
using whiskit::shopping::handFor;
using whiskit::shopping::HandState;
using whiskit::shopping::SectionScheduler;
namespace ws = whiskit::shopping;

// A scheduler with the level frame's two fields of its own.
struct Scheduled {
  // The scheduler is handed the frame's own two fields and works on them in place: clearing busy
  // here or through s.busy has the same effect. They stand above s because members are initialised
  // in declaration order, so both have their values when s is built.
  explicit Scheduled(SectionScheduler::Fraction random) : s(busy, count, std::move(random)) {}
  // Starts as true, the waiting state, in which tick() draws nothing until a test clears it.
  bool busy = true;
  int count = 0;
  SectionScheduler s;
};

// Plays the scheduler as the mall floor does: the heroine at her trolley
// lets the first draw happen, every closed section lets the next one.
std::vector<std::string> playOrder(SectionScheduler& s) {
  // fill() loads the three keys and clearing busy stands for the heroine reaching her trolley.
  // From then on tick() draws a key and sets busy, and checkComplete() counts the section and
  // clears busy again, except after the third.
  std::vector<std::string> drawn;
  s.fill();
  s.busy = false;
  for (int section = 0; section < 3; ++section) {
    // A tick without a draw is skipped here without an error, so it shows up as an order shorter
    // than three keys; callers have to check the length.
    if (auto key = s.tick()) drawn.push_back(*key);
    EXPECT_FALSE(s.tick()) << "a second draw in the same wait";
    s.checkComplete();
  }
  return drawn;
}

TEST(WhiskitSections, EachOrderOfTheThreeSectionsIsEquallyLikely) {
  // The fixed seed makes the 6000 runs, and so the counts below, the same at each execution.
  engine::Random random(7);
  std::map<std::vector<std::string>, int> orders;
  std::map<std::string, int> first;
  constexpr int kRuns = 6000;
  for (int run = 0; run < kRuns; ++run) {
    // The lambda holds the generator by reference, so the runs take successive values from one
    // stream. A generator made inside the loop with the same seed would repeat a single order 6000
    // times.
    Scheduled sch([&] { return random.next(); });
    SectionScheduler& s = sch.s;
    s.fill();
    std::vector<std::string> drawn;
    for (int section = 0; section < 3; ++section) {
      // Clears the wait by hand instead of through checkComplete(), which leaves this test on the
      // draw alone, without the counting of finished sections.
      s.busy = false;
      auto key = s.tick();
      ASSERT_TRUE(key);
      EXPECT_EQ(s.currentDemand, *key);
      drawn.push_back(*key);
    }
    EXPECT_TRUE(s.orderArray.empty());
    // Three draws giving a set of three means no key came twice.
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 3u) << "a section repeated";
    ++orders[drawn];
    ++first[drawn.front()];
  }
  // Three keys can be ordered in 3 x 2 x 1 = 6 ways, and each has to turn up.
  EXPECT_EQ(orders.size(), 6u);
  // 6000 / 6 = 1000 runs are expected for an order. The standard deviation is about 29, so 120
  // allows roughly four of them.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, kRuns / 6, 120) << order.front();
  // 6000 / 3 = 2000 runs are expected to begin with a given key, with a standard deviation of
  // about 37; 150 is again some four of them.
  for (const auto& [key, count] : first) EXPECT_NEAR(count, kRuns / 3, 150) << key;
  EXPECT_EQ(first.count("h_fruitsec"), 0u) << "the fruit section is never drawn";
}

TEST(WhiskitSections, DrawsOnlyWhenIdleAndStopsAfterTheThird) {
  engine::Random random(3);
  Scheduled sch([&] { return random.next(); });
  SectionScheduler& s = sch.s;
  s.fill();
  // fill() leaves the keys in this fixed order; chance enters when tick() takes one out.
  EXPECT_EQ(s.orderArray, (std::vector<std::string>{"h_utensilsec", "h_dairysec", "h_foodsec"}));
  EXPECT_TRUE(s.busy);
  EXPECT_FALSE(s.tick()) << "nothing is drawn before the heroine reaches her trolley";

  s.busy = false;  // the heroine dropped behind her trolley
  std::vector<std::string> drawn;
  for (int section = 1; section <= 3; ++section) {
    auto key = s.tick();
    ASSERT_TRUE(key) << "section " << section;
    drawn.push_back(*key);
    EXPECT_TRUE(s.busy);
    EXPECT_FALSE(s.tick()) << "the open section keeps the scheduler waiting";
    // checkComplete() answers true for the third section alone, and that time it leaves busy set,
    // as the check on busy below shows. The tick after the loop therefore draws nothing.
    EXPECT_EQ(s.checkComplete(), section == 3);
    EXPECT_EQ(s.totalToyCount, section);
    EXPECT_EQ(s.busy, section == 3);
  }
  EXPECT_FALSE(s.tick()) << "after the third section the fruit section's thinking follows";
  // The fruit section does not clear the wait: nothing more is ever drawn.
  s.busy = false;
  // With the wait cleared by hand and the list empty, tick() still returns nothing and puts busy
  // back to true, so an exhausted scheduler returns to waiting by itself.
  EXPECT_FALSE(s.tick());
  EXPECT_TRUE(s.busy);
  EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 3u);
}

TEST(WhiskitSections, EqualSeedsDrawEqualOrdersAndOthersDiffer) {
  // Builds a new generator and scheduler for the seed, so a second call with that seed begins the
  // same stream from its start.
  auto orderFor = [](std::uint64_t seed) {
    engine::Random random(seed);
    Scheduled sch([&] { return random.next(); });
    return playOrder(sch.s);
  };
  EXPECT_EQ(orderFor(11), orderFor(11));
  std::set<std::vector<std::string>> seen;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) seen.insert(orderFor(seed));
  // Asks for no more than two different orders among 40 seeds; how evenly the orders fall is the
  // first test's matter.
  EXPECT_GT(seen.size(), 1u);
  for (const auto& order : seen) EXPECT_EQ(order.size(), 3u);
}

TEST(WhiskitSections, AFractionAtTheEdgeStillDrawsAKeyOfTheList) {
  // The values round the edges of the range from 0 up to 1. With three keys, 0.999999999 scales to
  // just under 3 and still means the last key, while 1.0 scales to 3, one past it. A negative
  // number and a NaN give no usable index at all, yet a key must come out for them too.
  const double fractions[] = {0.0, 0.999999999, 1.0, -0.5,
                              std::numeric_limits<double>::quiet_NaN()};
  for (double f : fractions) {
    Scheduled sch([f] { return f; });
    SectionScheduler& s = sch.s;
    s.fill();
    s.busy = false;
    auto key = s.tick();
    ASSERT_TRUE(key) << f;
    EXPECT_NE(whiskit::shopping::sectionOf(*key), nullptr) << f;
    // One of the three keys has left the list, so the draw took out exactly one even for an odd
    // fraction.
    EXPECT_EQ(s.orderArray.size(), 2u) << f;
  }
  // Idle with nothing left to draw: the scheduler waits and shows nothing.
  Scheduled empty([] { return 0.5; });
  // fill() was not called, so the list is empty. The wait is cleared through the frame's own field
  // and read back from it, which also shows that the scheduler shares that field.
  empty.busy = false;
  EXPECT_FALSE(empty.s.tick());
  EXPECT_TRUE(empty.busy);
}

TEST(WhiskitShoppingHand, PointsByTheOpenBubbleThenByTheCarriedCopy) {
  // The rows show how a state is read: the first flag says the bubble is visible, the second that
  // it has reached its end, then come the bubble's label, the carrier's name and the carried copy.
  // The expected call is a hand number and a label; a missing number means no hand is called.
  struct Case {
    const char* what;
    HandState state;
    HandCall call;
  };
  // Rows with an open bubble need both flags. The heroine's rows need the bubble hidden but at its
  // end, so h_cartovi gives 2 while the bubble shows and 3 while she is carried. The card gives 14
  // with both flags false.
  const Case cases[] = {
      {"car door", {true, true, "h_cartovi", "", ""}, {2, ""}},
      {"utensils", {true, true, "h_utensilsec", "", ""}, {5, "hitutensil"}},
      {"dairy", {true, true, "h_dairysec", "", ""}, {6, "hitdairy"}},
      {"food", {true, true, "h_foodsec", "", ""}, {7, "hitfood"}},
      {"fruit", {true, true, "h_fruitsec", "", ""}, {8, "hitfruit"}},
      {"pet food", {true, true, "h_petfoodsec", "", ""}, {9, ""}},
      {"leaving door", {true, true, "h_opendoor", "", ""}, {15, ""}},
      {"section bubble still opening", {true, false, "h_dairysec", "", ""}, {std::nullopt, ""}},
      {"section bubble hidden", {false, true, "h_foodsec", "", ""}, {std::nullopt, ""}},
      {"thinking asks for nothing", {true, true, "h_fruitthink", "", ""}, {std::nullopt, ""}},
      {"recipe thinking", {true, true, "h_think", "", ""}, {std::nullopt, ""}},
      {"heroine out of the car", {false, true, "h_cartovi", "Dbaby", "normal"}, {3, ""}},
      {"heroine to her trolley", {false, true, "h_askfront", "Dbaby", ""}, {11, ""}},
      {"heroine into the car", {false, true, "h_askcar", "Dbaby", "withbag"}, {16, ""}},
      {"heroine, bubble not at its end",
       {false, false, "h_askfront", "Dbaby", ""},
       {std::nullopt, ""}},
      {"card to the cashier", {false, false, "", "Dobject", "drag_card"}, {14, ""}},
      {"book carried", {true, true, "h_book", "Dobject", "drag_book"}, {std::nullopt, ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(handFor(c.state), c.call) << c.what;
}

TEST(WhiskitShelf, AnItemsNameTellsItsKind) {
  // A trailing digit is dropped for numbered kinds, so cheddar4 is a cheddar, while pan, chilli
  // and grapes stand on the shelf once and match as whole names.
  const std::pair<const char*, const char*> cases[] = {
      {"cheddar4", "cheddar"},       {"milk6", "milk"},    {"whiteplate2", "whiteplate"},
      {"strawberry9", "strawberry"}, {"egg1", "egg"},      {"pan", "pan"},
      {"chilli", "chilli"},          {"grapes", "grapes"}, {"birdfood3", "birdfood"},
  };
  for (const auto& [name, kind] : cases) {
    auto found = ws::kindOf(name);
    // Stops the test here, because the next line reads the optional's value.
    ASSERT_TRUE(found) << name;
    EXPECT_EQ(*found, kind) << name;
  }
  // Not shelf items: a numbered kind without its digit, a whole kind with
  // one, two digits, other names of the scene.
  for (const char* name : {"cheddar", "pan1", "ham12", "cheddarX", "drag_book", "tovihit", "", "1"})
    EXPECT_FALSE(ws::kindOf(name)) << name;
}

TEST(WhiskitShelf, SectionsWantTheirGoodsAndDecoysNone) {
  struct Case {
    const char* label;
    const char* page;
    std::vector<std::string_view> kinds;
    ws::Counter counter;
    int needed;
  };
  // Food counts on the dairy counter, so two sections share one number; the close-up has to set it
  // back between them. In each row the number needed equals the length of the list of kinds.
  const Case cases[] = {
      {"utensilsec", "utensil", {"pan", "whisk"}, ws::Counter::Utensil, 2},
      {"dairysec", "dairy", {"cheddar", "ham", "butter"}, ws::Counter::Dairy, 3},
      {"foodsec", "food", {"corn", "bread", "egg"}, ws::Counter::Dairy, 3},
      {"fruitsec",
       "fruit",
       {"apple", "watermelon", "rockmelon", "kiwi", "carrot", "chilli"},
       ws::Counter::Fruit,
       6},
  };
  int wanted = 0;
  for (const Case& c : cases) {
    const ws::Goods* goods = ws::goodsOf(c.label);
    // A null result has to end the test here, as the lines below read through the pointer.
    ASSERT_NE(goods, nullptr) << c.label;
    EXPECT_EQ(goods->page, c.page);
    // Compares whole lists, so the order of the kinds counts as well as their names. The close-up
    // returns its taken items in this order.
    EXPECT_EQ(std::vector<std::string_view>(goods->kinds.begin(), goods->kinds.end()), c.kinds);
    EXPECT_EQ(goods->counter, c.counter) << c.label;
    EXPECT_EQ(goods->needed, c.needed) << c.label;
    for (std::string_view kind : c.kinds) EXPECT_TRUE(ws::isWanted(kind)) << kind;
    wanted += static_cast<int>(c.kinds.size());
  }
  // 2 utensils + 3 dairy + 3 food + 6 fruit = 14, the same number as the goods shown by the
  // trolleys when the four sections are finished.
  EXPECT_EQ(wanted, 14);
  EXPECT_EQ(ws::goodsOf("petfoodsec"), nullptr);
  for (const char* decoy : {"milk", "spoon", "knife", "whiteplate", "blueplate", "sheet", "banana",
                            "strawberry", "brindgal", "pumpkin", "grapes", "potato", "tomato",
                            "onion", "dogfood", "fishfood", "rabbitfood", "birdfood"})
    EXPECT_FALSE(ws::isWanted(decoy)) << decoy;
}

TEST(WhiskitShelf, AWrongDropFliesToItsRowsPlace) {
  struct Case {
    const char* name;
    double x, y;
  };
  // The number in a name can choose the row, and with it the place: bread3 goes to (335, 235) but
  // bread4 and bread5 to (425, 225). Strawberry 1 and 7 share one place.
  const Case cases[] = {
      {"strawberry1", 380, 340}, {"strawberry7", 380, 340}, {"bread4", 425, 225},
      {"bread5", 425, 225},      {"bread3", 335, 235},      {"whisk1", 325, 335},
      {"whisk6", 410, 330},      {"cheddar2", 315, 175},    {"cheddar6", 420, 175},
      {"ham5", 425, 255},        {"butter2", 415, 315},     {"spoon3", 322, 170},
      {"pan", 415, 415},         {"egg2", 400, 400},        {"apple1", 250, 335},
      {"kiwi2", 465, 385},       {"chilli", 320, 195},      {"carrot", 315, 260},
  };
  for (const Case& c : cases) {
    auto place = ws::homePlace(c.name);
    ASSERT_TRUE(place) << c.name;
    // The comparison is exact, without a tolerance; the coordinates are whole numbers, which a
    // double holds exactly.
    EXPECT_EQ(*place, (engine::Point{c.x, c.y})) << c.name;
  }
  // No row: the book, kinds no shelf holds a row for, numbers past a row.
  for (const char* name : {"drag_book", "potato", "dogfood1", "ham6", "butter3", "egg3"})
    EXPECT_FALSE(ws::homePlace(name)) << name;
}

TEST(WhiskitDairyDoors, OneDoorOpenAtATime) {
  using ws::DoorMove;
  using ws::DoorState;
  // One-letter names keep a row of the table below on one line.
  constexpr auto S = DoorState::Shut, M = DoorState::Sliding, O = DoorState::Open;
  constexpr auto N = DoorMove::None;
  struct Case {
    const char* what;
    std::array<DoorState, 2> doors;
    std::array<bool, 2> hit;
    std::array<DoorMove, 2> moves;
    bool slide;
  };
  // Index 0 is the first door and index 1 the second, in the states, the taps and the answers
  // alike. A shut door opens only while the other is shut too, an open door can be shut again, and
  // a sliding door blocks both. The slide cue goes with opening, not with shutting.
  const Case cases[] = {
      {"first door opens", {S, S}, {true, false}, {DoorMove::Open, N}, true},
      {"second door opens", {S, S}, {false, true}, {N, DoorMove::Open}, true},
      {"open door shuts silently", {O, S}, {true, false}, {DoorMove::Shut, N}, false},
      {"shut door beside an open one", {O, S}, {false, true}, {N, N}, false},
      {"shut door beside an open second", {S, O}, {true, false}, {N, N}, false},
      {"sliding door", {M, S}, {true, false}, {N, N}, false},
      {"shut door beside a sliding one", {M, S}, {false, true}, {N, N}, false},
      {"tap beside both doors", {S, S}, {false, false}, {N, N}, false},
      {"a tap on both opens only the first", {S, S}, {true, true}, {DoorMove::Open, N}, true},
  };
  for (const Case& c : cases) {
    const ws::DoorAnswer answer = ws::openShelf(c.doors, c.hit);
    EXPECT_EQ(answer.moves, c.moves) << c.what;
    EXPECT_EQ(answer.slideCue, c.slide) << c.what;
  }
}

TEST(WhiskitShoppingCues, NamingCuesPlayTheirSounds) {
  using SC = whiskit::SoundController_Whiskit;
  // Looks a cue up row by row and takes the first match. A cue that is absent gives an empty
  // optional, which equals no sound number, so the comparison below fails for it instead of
  // passing by accident.
  auto soundOf = [](std::string_view cue) -> std::optional<int> {
    for (const auto& row : ws::kCues)
      if (row.cue == cue) return row.sound;
    return std::nullopt;
  };
  const std::pair<const char*, int> cases[] = {
      {"pan", SC::SOUND_SHEET},   {"egg", SC::SOUND_EGG1},    {"cheddar", SC::SOUND_CHEDDAR},
      {"slide", SC::SOUND_SLIDE}, {"tick", SC::SOUND_TICK},   {"cararrive", SC::SOUND_CARARRIVE},
      {"ok", SC::SOUND_OK},       {"focus", SC::SOUND_FOCUS}, {"wrong", SC::SOUND_WRONG},
  };
  for (const auto& [cue, sound] : cases) EXPECT_EQ(soundOf(cue), sound) << cue;
  EXPECT_FALSE(soundOf("mall")) << "a cue without a sound";
  std::set<std::string_view> names;
  // insert() reports false for a name already in the set. A cue listed twice would hide its second
  // row from a lookup that stops at the first.
  for (const auto& row : ws::kCues) EXPECT_TRUE(names.insert(row.cue).second) << row.cue;
}

// Plays one section's close-up: each kind picked from the shelf item of that
// name and dropped into the trolley, named, and the section closed.
struct Trolley {
  // Held by reference: the trolleys of a test work on one close-up and its counters carry over
  // from section to section, while a new trolley starts with no kinds showing.
  ws::CloseUp& c;
  std::set<std::string> shows;
  // Runs pick and then drop for one item, telling both whether its kind already shows in the
  // trolley. The two flags stand for the item meeting the trolley and for the checklist being
  // open.
  ws::Drop put(std::string_view label, std::string_view item, bool meets = true, bool open = true) {
    // The optional is read unchecked, so the item has to be a real shelf name such as cheddar2.
    const std::string kind(*ws::kindOf(item));
    c.pick(item, kind, shows.count(kind) > 0);
    const ws::Drop d = c.drop(label, kind, meets, open, shows.count(kind) > 0);
    // Only an accepted kind becomes visible. A wrong or repeated drop leaves the set alone, so the
    // kind can still be accepted later.
    if (d == ws::Drop::Right || d == ws::Drop::Complete) shows.insert(kind);
    return d;
  }
};

TEST(WhiskitCloseUp, EachSectionNeedsItsNumberOfDistinctKinds) {
  using ws::Drop;
  ws::CloseUp c;
  Trolley dairy{c, {}};
  // cheddar2 is refused twice, for two different reasons, before cheddar5 is accepted; zoomOut()
  // below must therefore name cheddar5 and not the first cheddar touched.
  EXPECT_EQ(dairy.put("dairysec", "cheddar2", true, false), Drop::Wrong) << "checklist not open";
  EXPECT_EQ(dairy.put("dairysec", "cheddar2", false), Drop::Wrong) << "missed the trolley";
  EXPECT_EQ(dairy.put("dairysec", "milk3"), Drop::Wrong) << "a decoy";
  EXPECT_EQ(dairy.put("dairysec", "cheddar5"), Drop::Right);
  EXPECT_EQ(dairy.put("dairysec", "cheddar1"), Drop::Again) << "a second cheddar flies back";
  EXPECT_EQ(dairy.put("dairysec", "ham4"), Drop::Right);
  EXPECT_FALSE(c.afterCallName("dairysec").cheer);
  EXPECT_TRUE(c.picked) << "after the naming, picking goes on";
  EXPECT_EQ(dairy.put("dairysec", "butter2"), Drop::Complete);
  EXPECT_EQ(c.dairyItem, 3);
  const ws::AfterName cheer = c.afterCallName("dairysec");
  EXPECT_EQ(cheer.label, "zoomlaugh");
  EXPECT_EQ(cheer.cue, "laugh");
  // The counter returns to 0 once the third item has been named. The food section counts on it
  // next and would otherwise begin at 3.
  EXPECT_EQ(c.dairyItem, 0);
  // The items taken from the shelf are the ones first picked into the trolley.
  EXPECT_EQ(c.zoomOut("dairysec"), (std::vector<std::string>{"cheddar5", "ham4", "butter2"}));
  EXPECT_TRUE(c.dairyDone);

  // The food section counts on the same counter, from 0 again.
  Trolley food{c, {}};
  EXPECT_EQ(food.put("foodsec", "corn1"), Drop::Right);
  EXPECT_EQ(food.put("foodsec", "bread4"), Drop::Right);
  EXPECT_EQ(food.put("foodsec", "egg2"), Drop::Complete);
  EXPECT_EQ(c.afterCallName("foodsec").label, "clap");

  Trolley utensils{c, {}};
  EXPECT_EQ(utensils.put("utensilsec", "spoon1"), Drop::Wrong);
  EXPECT_EQ(utensils.put("utensilsec", "whisk6"), Drop::Right);
  EXPECT_EQ(utensils.put("utensilsec", "pan"), Drop::Complete);
  const ws::AfterName hurray = c.afterCallName("utensilsec");
  EXPECT_EQ(hurray.label, "hurray");
  EXPECT_EQ(c.utensilItem, 2) << "the utensils' counter is not set back";
  // The whisk went in before the pan, yet the pan comes first: the result follows the section's
  // list of kinds and not the order of dropping.
  EXPECT_EQ(c.zoomOut("utensilsec"), (std::vector<std::string>{"pan", "whisk6"}));

  Trolley fruit{c, {}};
  for (const char* item : {"apple2", "watermelon1", "rockmelon3", "kiwi1", "carrot"})
    EXPECT_EQ(fruit.put("fruitsec", item), Drop::Right) << item;
  EXPECT_EQ(fruit.put("fruitsec", "strawberry1"), Drop::Wrong);
  // The strawberry did not count, so five right drops and this one make the six that the section
  // needs.
  EXPECT_EQ(fruit.put("fruitsec", "chilli"), Drop::Complete);
  EXPECT_EQ(c.afterCallName("fruitsec").label, "nice");
  EXPECT_EQ(c.zoomOut("fruitsec"), (std::vector<std::string>{"apple2", "watermelon1", "rockmelon3",
                                                             "kiwi1", "carrot", "chilli"}));
  EXPECT_TRUE(c.fruitDone);
}

TEST(WhiskitCloseUp, WrongDropsReactInTurnOnlyWhilePicking) {
  ws::CloseUp c;
  EXPECT_FALSE(c.wrongDropReaction()) << "before the checklist has opened";
  c.picked = true;
  std::vector<std::string_view> seen;
  // Four drops for three reactions, so that the step from the last one back to the first is seen
  // as well.
  for (int drop = 0; drop < 4; ++drop) {
    auto reaction = c.wrongDropReaction();
    ASSERT_TRUE(reaction);
    seen.push_back(*reaction);
    // Takes expCount through 0, 1, 2 and back to 0. Without this step the same reaction would come
    // again, as no clip runs here to advance it.
    c.expCount = (c.expCount + 1) % 3;  // what the reaction clip does at its end
  }
  EXPECT_EQ(seen, (std::vector<std::string_view>{"sayno", "wrong", "focus", "sayno"}));
  // A right drop: no reaction while she names the kind.
  EXPECT_EQ(c.drop("dairysec", "ham", true, true, false), ws::Drop::Right);
  // The accepted drop ended the picking; afterCallName() is what turns it on again, as the
  // close-up test above shows.
  EXPECT_FALSE(c.wrongDropReaction());
}

TEST(WhiskitTrolleys, ShowTheGoodsOfTheFinishedSections) {
  using V = std::vector<std::string_view>;
  struct Case {
    const char* what;
    ws::Done done;
    bool carried;
    V items;
  };
  // The flags stand for dairy, utensils, food and fruit, in that order. On the trolley carried
  // with her, the utensils gain a sheet in front and the fruit shows nothing.
  const Case cases[] = {
      {"nothing finished", {}, false, {}},
      {"dairy", {true, false, false, false}, false, {"tr_cheddar", "tr_butter", "tr_ham"}},
      {"utensils", {false, true, false, false}, false, {"tr_pan", "tr_whisk"}},
      {"utensils, carried with her",
       {false, true, false, false},
       true,
       {"tr_sheet", "tr_pan", "tr_whisk"}},
      {"food and fruit",
       {false, false, true, true},
       false,
       {"tr_egg", "tr_bread", "tr_corn", "tr_apple", "tr_watermelon", "tr_kiwi", "tr_rockmelon",
        "tr_carrot", "tr_chilli"}},
      {"fruit, carried with her", {false, false, false, true}, true, {}},
  };
  // The lists are compared in order, so tr_butter has to come before tr_ham.
  for (const Case& c : cases) EXPECT_EQ(ws::trolleyItems(c.done, c.carried), c.items) << c.what;
  EXPECT_EQ(ws::trolleyItems({true, true, true, true}).size(), 14u) << "every wanted kind";
}

}  // namespace
