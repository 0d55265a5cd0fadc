#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "platform/audio/MixerApi.h"
#include "platform/dynlib/DynamicLibrary.h"
#include "platform/net/CurlApi.h"
#include "platform/render/ImageApi.h"
#include "platform/render/TtfApi.h"

namespace {

TEST(DynamicLibrary, OpensBindsAndSaysWhatIsMissing) {
  std::string error;
  EXPECT_EQ(platform::DynamicLibrary::open("libtovi-no-such-library.so.0", error), nullptr);
  EXPECT_EQ(error.rfind("cannot load libtovi-no-such-library.so.0: ", 0), 0u) << error;

  error.clear();
  auto z = platform::DynamicLibrary::open("libz.so.1", error);
  ASSERT_NE(z, nullptr) << error;
  const char* (*version)() = nullptr;
  ASSERT_TRUE(z->bind(version, "zlibVersion", error)) << error;
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(version()[0])));

  int (*none)() = nullptr;
  EXPECT_FALSE(z->bind(none, "tovi_no_such_symbol", error));
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(error, "libz.so.1 lacks tovi_no_such_symbol");
}

// Each library the app loads on first use is found under the name it asks
// for, with every function it lists: a wrong name would only show at run
// time, as silent sound, missing text or no network.
TEST(DynamicLibrary, EveryLibraryLoadedOnDemandIsThereWhole) {
  const std::pair<const char*, std::function<const void*(std::string&)>> tables[] = {
      {"mixer", [](std::string& e) -> const void* { return platform::mixerApi(e); }},
      {"fonts", [](std::string& e) -> const void* { return platform::ttfApi(e); }},
      {"images", [](std::string& e) -> const void* { return platform::imageApi(e); }},
      {"http", [](std::string& e) -> const void* { return platform::net::curlApi(e); }},
  };
  for (const auto& [name, load] : tables) {
    std::string error;
    EXPECT_NE(load(error), nullptr) << name << ": " << error;
    EXPECT_EQ(error, "") << name;
  }
}

}  // namespace
