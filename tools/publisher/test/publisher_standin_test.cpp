// The stand-in publisher: its config, the order of its steps, and what it
// serves and records over a real loopback connection.

#include <httplib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/publisher/PublisherStandIn.h"

namespace {

TEST(PublisherConfig, BadConfigsNameThePathAndStep) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"[]", "not a JSON object"},
      {R"({"ad": [{}]})", "path 'ad' must start with '/'"},
      {R"({"/a": []})", "/a: expected a non-empty list"},
      {R"({"/a": [{"status": 200}, {"status": 99}]})", "/a step 2: 'status' must be 100 to 599"},
      {R"({"/a": [{"times": 0}]})", "/a step 1: 'times' is out of range"},
      {R"({"/a": [{"hang": 1}]})", "/a step 1: 'hang' must be true or false"},
      {R"({"/a": [{"colour": 1}]})", "/a step 1: unknown key 'colour'"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(tools::parsePublisherConfig(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
  }
}

TEST(PublisherConfig, StepsAreUsedInOrderAndTheLastRepeats) {
  std::string error;
  auto config = tools::parsePublisherConfig(
      R"({"/a": [{"status": 503, "times": 2}, {"body": {"x": 1}}, {"body": "last"}]})", error);
  ASSERT_TRUE(config) << error;
  const auto& steps = config->at("/a");
  EXPECT_EQ(tools::stepFor(steps, 0).status, 503);
  EXPECT_EQ(tools::stepFor(steps, 1).status, 503);
  EXPECT_EQ(tools::stepFor(steps, 2).body, R"({"x":1})");
  EXPECT_EQ(tools::stepFor(steps, 3).body, "last");
  EXPECT_EQ(tools::stepFor(steps, 9).body, "last");
}

TEST(PublisherStandIn, AnswersByStepsServesFilesAndRecords) {
  std::string error;
  auto config = tools::parsePublisherConfig(
      R"({"/ad/get-ad.php": [{"status": 503}, {"body": "{base}/atlas.png"}],
          "/ad/analysis.php": [{"drop": true}]})",
      error);
  ASSERT_TRUE(config) << error;
  auto files = std::filesystem::temp_directory_path() / "tovi-publisher-test";
  std::filesystem::create_directories(files);
  std::ofstream(files / "atlas.png") << "PNGDATA";
  tools::PublisherStandIn server(*config, files.string(), "");
  ASSERT_TRUE(server.start(0, error)) << error;
  httplib::Client client("127.0.0.1", server.port());
  auto first = client.Get("/ad/get-ad.php?i=2083&o=Linux%207&l=en");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 503);
  auto second = client.Get("/ad/get-ad.php?i=2083");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->body, server.base() + "/atlas.png");
  auto file = client.Get("/atlas.png");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->body, "PNGDATA");
  EXPECT_EQ(client.Get("/../secret")->status, 404);
  auto dropped = client.Post("/ad/analysis.php", "appID=2083&newUser=true",
                             "application/x-www-form-urlencoded");
  EXPECT_FALSE(dropped && dropped->status == 200 && dropped->body.size() == 16);
  auto records = server.records();
  ASSERT_GE(records.size(), 5u);
  EXPECT_NE(records[0].find(R"("query":"i=2083&o=Linux%207&l=en")"), std::string::npos)
      << records[0];
  EXPECT_NE(records[0].find(R"("o":"Linux 7")"), std::string::npos) << records[0];
  EXPECT_NE(records[4].find(R"("newUser":"true")"), std::string::npos) << records[4];
  server.stop();
  std::filesystem::remove_all(files);
}

}  // namespace

// Two stand-ins never share a port: the second is refused with the reason,
// and once the first has stopped the port may be taken again at once.
TEST(PublisherStandIn, ASecondStandInRefusesThePortOfTheFirst) {
  std::string error;
  tools::PublisherStandIn first({}, "", "");
  ASSERT_TRUE(first.start(0, error)) << error;
  tools::PublisherStandIn second({}, "", "");
  EXPECT_FALSE(second.start(first.port(), error));
  EXPECT_EQ(error, "cannot listen on 127.0.0.1 port " + std::to_string(first.port()) +
                       ": the port is already taken (another stand-in or program listens on it)");
  const int port = first.port();
  first.stop();
  tools::PublisherStandIn again({}, "", "");
  EXPECT_TRUE(again.start(port, error)) << error;
}

// `make run` and the scripts stop the stand-in on a signal that may come
// before its thread has begun to listen; the stop must still end the thread.
TEST(PublisherStandIn, StopsWhenStoppedBeforeServingAnything) {
  for (int i = 0; i < 20; ++i) {
    tools::PublisherStandIn server({}, "", "");
    std::string error;
    ASSERT_TRUE(server.start(0, error)) << error;
    server.stop();
  }
}
