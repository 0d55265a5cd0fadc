/*
 * Loads fixture shared modules through ModuleLoader and checks which Domain their classes land in,
 * what the root object looks like and how failures are reported. A load reports nothing at first:
 * COMPLETE or IO_ERROR arrives once rt.runPosted() or rt.tick() runs. ModuleTest::run wraps that
 * sequence for a single load and hands back a Result. Several tests then read the console, where
 * creating a fixture Widget writes a numbered line, so they clear it just before the part they
 * measure.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/code/ModuleApi.h"
#include "engine/code/ModuleLoader.h"
#include "engine/display/MovieClip.h"
#include "engine/runtime/Runtime.h"
#include "support/Headless.h"

using namespace engine;

namespace {

std::string modulePath(const std::string& name) {
  return std::string(TOVI_FIXTURE_MODULE_DIR) + "/" + name + ".so";
}

// Gives an empty string when the file cannot be opened, so a caller has to check for that before
// using the bytes.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Adds nothing to MovieClip; its type alone tells, through a dynamic cast, whether create() chose
// the host's class or the module's.
class HostWidget : public MovieClip {};

// The runtime is a member so that it is there before a test's loaders and domains and is destroyed
// after them.
struct ModuleTest : ::testing::Test {
  Runtime rt{support::quietOptions()};

  // What one load reported.
  struct Result {
    // Domain and content stay null unless COMPLETE arrives, and error stays empty unless IO_ERROR
    // does.
    std::shared_ptr<Domain> domain;
    std::shared_ptr<Object> content;
    std::string error;
    // Both listeners raise this one counter, so 1 means a single report of either kind, and a load
    // reporting success and failure would show as 2.
    int reports = 0;
  };

  // Starts a load, checks that nothing is reported before the loop's next
  // turn, then lets the loop run and returns the report.
  template <class Start>
  Result run(ModuleLoader& loader, Start&& start) {
    // The listeners hold the result by shared pointer, so it does not depend on this stack frame;
    // the caller gets a copy.
    auto result = std::make_shared<Result>();
    auto onComplete = loader.addEventListener(Event::COMPLETE, [result](Event& e) {
      // A cast to a reference throws on an event of another type instead of reading fields that
      // are not there.
      auto& done = dynamic_cast<ModuleEvent&>(e);
      result->domain = done.domain;
      result->content = done.content;
      ++result->reports;
    });
    auto onError = loader.addEventListener(ErrorEvent::IO_ERROR, [result](Event& e) {
      result->error = dynamic_cast<ErrorEvent&>(e).text;
      ++result->reports;
    });
    // The start callback must begin exactly one load on a loader with nothing pending, or the
    // counts of 1 before and 0 after the loop's turn do not hold.
    start();
    EXPECT_EQ(result->reports, 0) << "reported inside load()";
    EXPECT_EQ(loader.pendingLoads(), 1);
    rt.runPosted();
    EXPECT_EQ(loader.pendingLoads(), 0);
    // Without the removal, a later load on the same loader would also write into this finished
    // result.
    loader.removeEventListener(Event::COMPLETE, onComplete);
    loader.removeEventListener(ErrorEvent::IO_ERROR, onError);
    return *result;
  }
  // The loader dies on return, while the domain and content live on through the Result's shared
  // pointers. A test that wants to ask the loader itself afterwards makes its own and calls run().
  Result load(const std::string& name, LoaderContext context = {}) {
    ModuleLoader loader;
    return run(loader, [&] { loader.load(modulePath(name), context); });
  }
};

}  // namespace

TEST_F(ModuleTest, LoadRegistersIntoANewChildDomainAndCreatesTheRoot) {
  ModuleLoader loader;
  Result r = run(loader, [&] { loader.load(modulePath("FixtureA")); });
  ASSERT_EQ(r.reports, 1);
  ASSERT_TRUE(r.error.empty()) << r.error;
  ASSERT_TRUE(r.domain);
  EXPECT_EQ(r.domain->parentDomain(), rt.rootDomain().get());
  // Names are looked up from a domain towards its parents, not down into children, so a load into
  // a child leaves the root domain without the module's classes.
  EXPECT_FALSE(rt.rootDomain()->hasDefinition("MainA"));
  EXPECT_EQ(loader.domain(), r.domain);
  EXPECT_EQ(loader.content(), r.content);

  auto main = std::dynamic_pointer_cast<MovieClip>(r.content);
  ASSERT_TRUE(main);
  EXPECT_EQ(main->className(), "MainA");
  EXPECT_EQ(main->totalFrames(), 2);  // from the module's embedded library
  EXPECT_EQ(main->domain(), r.domain);
  auto widget = main->getChildByName("widget");
  ASSERT_TRUE(widget);
  EXPECT_EQ(widget->className(), "Widget");
  EXPECT_EQ(widget->x(), 5);
  // The module's classes ran: the root's children were there before its body,
  // and the widget was made for the root.
  const std::string& console = rt.console().text();
  EXPECT_NE(console.find("fixture_a::Widget #1 for MainA"), std::string::npos) << console;
  EXPECT_NE(console.find("fixture_a::MainA with 1 child"), std::string::npos) << console;
}

// The number in a Widget's console line comes from a counter inside the module. If two loads
// shared one mapped library, the second domain would carry on the first one's count.
TEST_F(ModuleTest, EveryLoadOfTheSameFileHasItsOwnStatics) {
  Result first = load("FixtureA");
  Result second = load("FixtureA");
  ASSERT_TRUE(first.domain && second.domain) << first.error << second.error;
  ASSERT_NE(first.domain, second.domain);
  rt.console().clear();
  // Loading already made Widget #1 for the root, so these two are #2 and #3. The second copy has
  // only its own #1 behind it and prints #2. No parent is passed, hence "for nothing".
  first.domain->create("Widget");
  first.domain->create("Widget");
  second.domain->create("Widget");
  // Each copy counted its own root's widget first.
  EXPECT_EQ(rt.console().text(),
            "fixture_a::Widget #2 for nothing\nfixture_a::Widget #3 for nothing\n"
            "fixture_a::Widget #2 for nothing\n");

  // From bytes, too: a third copy.
  ModuleLoader loader;
  std::string bytes = readAll(modulePath("FixtureA"));
  ASSERT_FALSE(bytes.empty());
  // Bytes have no path, so the last argument names the module in messages, as "junk" does in the
  // failure cases below.
  Result third = run(loader, [&] { loader.loadBytes(bytes, {}, "FixtureA bytes"); });
  ASSERT_TRUE(third.domain) << third.error;
  rt.console().clear();
  third.domain->create("Widget");
  EXPECT_EQ(rt.console().text(), "fixture_a::Widget #2 for nothing\n");
}

TEST_F(ModuleTest, ModulesWithTheSameBareClassNamesEachCreateTheirOwn) {
  Result a = load("FixtureA");
  Result b = load("FixtureB");
  ASSERT_TRUE(a.domain && b.domain) << a.error << b.error;
  // Creating another MainA also makes its widget, which is FixtureA's #2 after the #1 from the
  // load. The next Widget is therefore #3, while FixtureB, which gets no extra root, is at #2.
  auto holder = a.domain->create<MovieClip>("MainA");
  rt.console().clear();
  a.domain->create("Widget", holder.get());
  b.domain->create("Widget", holder.get());
  EXPECT_EQ(rt.console().text(),
            "fixture_a::Widget #3 for MainA\nfixture_b::Widget #2 for MainA\n");
  EXPECT_EQ(b.content->className(), "MainB");
}

// A lookup tries the module's own domain first and falls back to the parent, so the same name
// "Widget" gives a different class depending on which domain is asked.
TEST_F(ModuleTest, ModuleNamesComeBeforeTheHostsAndHostNamesStayReachable) {
  rt.rootDomain()->registerClass<HostWidget>("Widget");
  rt.rootDomain()->registerClass<HostWidget>("HostOnly");
  Result a = load("FixtureA");
  ASSERT_TRUE(a.domain) << a.error;
  rt.console().clear();
  // A null cast alone would also pass if nothing had been created, so the console line confirms
  // that the module's Widget really was.
  EXPECT_FALSE(std::dynamic_pointer_cast<HostWidget>(a.domain->create("Widget")));
  EXPECT_NE(rt.console().text().find("fixture_a::Widget"), std::string::npos);
  EXPECT_TRUE(std::dynamic_pointer_cast<HostWidget>(a.domain->create("HostOnly")));
  EXPECT_TRUE(std::dynamic_pointer_cast<HostWidget>(rt.rootDomain()->create("Widget")));
  EXPECT_THROW(rt.rootDomain()->create("MainA"), std::invalid_argument);
}

TEST_F(ModuleTest, LoadIntoTheRunningCodeSpace) {
  auto running = std::make_shared<Domain>(rt.rootDomain());
  running->registerClass<HostWidget>("Widget");
  // With into() the given domain is itself the target and comes back as the result; no child is
  // made. FixtureA also brings a "Widget", and that clash is not an error.
  Result r = load("FixtureA", LoaderContext::into(running));
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.domain, running);
  EXPECT_TRUE(running->hasOwnDefinition("MainA"));
  // Definitions the space already had stay in force.
  EXPECT_TRUE(std::dynamic_pointer_cast<HostWidget>(running->create("Widget")));

  auto parent = std::make_shared<Domain>(rt.rootDomain());
  // childOf() still makes a new domain, only under the given parent instead of the root, and the
  // parent gains no names.
  Result child = load("FixtureB", LoaderContext::childOf(parent));
  ASSERT_TRUE(child.domain) << child.error;
  EXPECT_EQ(child.domain->parentDomain(), parent.get());
  EXPECT_FALSE(parent->hasDefinition("MainB"));
}

TEST_F(ModuleTest, FailuresAreReportedAsIoErrorEvents) {
  struct Case {
    const char* what;
    // Taking the loader as a parameter lets load() and loadBytes() cases share one table.
    std::function<void(ModuleLoader&)> start;
    // Matching parts rather than the whole text leaves room for wording that comes from the
    // system.
    std::vector<std::string> parts;  // each must be in the message
  };
  std::string missing = modulePath("NoSuchModule");
  std::vector<Case> cases = {
      {"missing file",
       [&](ModuleLoader& l) { l.load(missing); },
       {"ModuleLoader: " + missing + ": cannot open " + missing, "No such file or directory"}},
      {"not a shared object",
       [](ModuleLoader& l) { l.loadBytes(std::string("garbage"), {}, "junk"); },
       {"ModuleLoader: junk: cannot load the module: "}},
      {"no registration function",
       [](ModuleLoader& l) { l.load(modulePath("FixtureNoEntry")); },
       {"the module has no registration function tovi_module_register"}},
      {"bad library data",
       [](ModuleLoader& l) { l.load(modulePath("FixtureBadLibrary")); },
       {"bad library data:",
        R"(bad_library.json: symbol "BadMain": child "ghost": unknown symbol "Ghost")"}},
  };
  // A fresh loader per case, so a null loader.domain() speaks for this load alone.
  for (auto& c : cases) {
    ModuleLoader loader;
    Result r = run(loader, [&] { c.start(loader); });
    EXPECT_EQ(r.reports, 1) << c.what;
    EXPECT_FALSE(r.domain) << c.what;
    EXPECT_FALSE(loader.domain()) << c.what;
    for (auto& part : c.parts)
      EXPECT_NE(r.error.find(part), std::string::npos) << c.what << ": " << r.error;
  }
}

// The target domain outlives the failed load, so a class registered before the library data was
// rejected would still be found in it. In a new child domain such leftovers would go unseen.
TEST_F(ModuleTest, AFailedLoadLeavesNoDefinitionBehind) {
  auto running = std::make_shared<Domain>(rt.rootDomain());
  Result r = load("FixtureBadLibrary", LoaderContext::into(running));
  EXPECT_FALSE(r.error.empty());
  EXPECT_FALSE(running->hasDefinition("BadHelper"));
  EXPECT_FALSE(running->hasDefinition("BadMain"));
}

TEST_F(ModuleTest, OneLoaderRunsSeveralLoadsInOrder) {
  ModuleLoader loader;
  std::vector<std::string> order;
  loader.addEventListener(Event::COMPLETE, [&](Event& e) {
    order.push_back(dynamic_cast<ModuleEvent&>(e).content->className());
  });
  loader.addEventListener(ErrorEvent::IO_ERROR, [&](Event&) { order.push_back("error"); });
  loader.load(modulePath("FixtureB"));
  // The failing load sits in the middle to show that it neither holds up the one after it nor
  // changes the order of reports.
  loader.load(modulePath("NoSuchModule"));
  loader.load(modulePath("FixtureA"));
  EXPECT_EQ(loader.pendingLoads(), 3);
  rt.tick();  // completions are delivered between ticks
  EXPECT_EQ(order, (std::vector<std::string>{"MainB", "error", "MainA"}));
  // After several loads the loader's content is that of the last one, FixtureA.
  EXPECT_EQ(loader.content()->className(), "MainA");
}

TEST_F(ModuleTest, ErrorWithoutListenerGoesToTheConsoleAndADeadLoaderLoadsNothing) {
  {
    ModuleLoader loader;
    loader.load(modulePath("NoSuchModule"));
    // The loader has to be alive here; the second half of the test shows that one destroyed
    // earlier reports nothing.
    rt.runPosted();
  }
  EXPECT_NE(rt.console().text().find("ModuleLoader: " + modulePath("NoSuchModule")),
            std::string::npos);

  rt.console().clear();
  {
    auto loader = std::make_shared<ModuleLoader>();
    loader->load(modulePath("FixtureA"));
  }
  // The load was requested but its loader is gone by now. Creating FixtureA's root would write
  // console lines, so an empty console shows that no root was made.
  rt.runPosted();
  EXPECT_EQ(rt.console().text(), "");
}

namespace registrar_names {
// Sits in a namespace so that the test can tell the bare class name from the qualified one.
class Plain : public MovieClip {};
template <class T>
class Wrapped : public MovieClip {};
}  // namespace registrar_names

TEST(ModuleRegistrarTest, ClassesGoUnderTheirOwnNamesAndTemplateInstancesAreRefused) {
  ModuleRegistrar r;
  // Classes are listed in the order of the template arguments, which the index checks below rely
  // on.
  r.registerClasses<registrar_names::Plain, MovieClip>();
  ASSERT_EQ(r.classes().size(), 2u);
  EXPECT_EQ(r.classes()[0].name, "Plain");
  EXPECT_EQ(r.classes()[1].name, "MovieClip");
  // The name an object made by the factory reports is the one it is registered under.
  EXPECT_EQ(r.classes()[0].factory()->className(), "Plain");

  // The refusal throws and adds no entry, so the list still holds the two earlier classes.
  EXPECT_THROW(r.registerClasses<registrar_names::Wrapped<int>>(), std::invalid_argument);
  EXPECT_EQ(r.classes().size(), 2u);
}
