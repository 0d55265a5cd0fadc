// A store file of any bytes through the store's load, the typed reads and the
// launch counter's update, as a game's launch does it: the counts are read
// as whole numbers, one launch is added (staying at the largest), the store
// is written and read back. No crash, an unreadable file is kept aside, and
// the counts read back are those written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>

#include "engine/system/SharedObject.h"
#include "fuzz_support.h"
#include "platform/store/KeyValueStore.h"

namespace {

constexpr std::size_t kMaxInput = 64 * 1024;
const std::string kName = "com.qedofuzz";

int countedOnce(int count) {
  return count == std::numeric_limits<int>::max() ? count : count + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  engine::Runtime rt(fuzz::quietRuntime());
  fuzz::ScratchFolder folder("store-counter");
  platform::KeyValueStore store(folder.path().string(), [](const std::string&) {});
  auto file = store.pathOf(kName);
  if (!file) std::abort();
  std::ofstream(*file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  engine::SharedObject so(kName, store, store.load(kName));
  // Every typed read of every key, as the games read their saved values.
  for (const auto& [key, value] : so.data()) {
    (void)so.getBool(key);
    (void)so.getInt(key);
    (void)so.getNumber(key);
    (void)so.getText(key);
  }
  // The launch counter's step.
  auto& d = so.data();
  if (d.find("newUser") == d.end()) {
    d["cachePlayTimes"] = 1;
    d["newUser"] = true;
    d["playTimes"] = 1;
  } else {
    d["cachePlayTimes"] = countedOnce(so.getInt("cachePlayTimes"));
    d["playTimes"] = countedOnce(so.getInt("playTimes"));
    d["newUser"] = false;
  }
  const int cached = so.getInt("cachePlayTimes"), played = so.getInt("playTimes");
  if (!so.flush()) std::abort();  // a store that cannot be written in its own folder

  engine::SharedObject again(kName, store, store.load(kName));
  if (again.getInt("cachePlayTimes", -1) != cached || again.getInt("playTimes", -1) != played)
    std::abort();  // the counts written are not those read back
  return 0;
}
