#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/res/Res.h"

namespace shell {

// The preload list: a text record whose lines name files to fetch, strictly
// one after another, before the record reports "complete" itself.
//
// An entry that will never arrive (dropped after its tries, or given up on
// because its data cannot be used) is reported by the entries' loader queue;
// the list then writes a console line and goes on with the next entry, so a
// broken entry cannot stop start-up.
class GameConfig : public Res {
 public:
  // The queue the entries are fetched on.
  static constexpr const char* kEntryLoader = "double";

  // A list of more entries is refused whole, with a console line, and
  // start-up goes on without it; one of more bytes fails as a download.
  static constexpr std::uint64_t kMaxListBytes = 1 << 20;
  static constexpr std::size_t kMaxEntries = 4096;

  explicit GameConfig(std::string path);
  std::uint64_t maxAnswerBytes() const override { return kMaxListBytes; }

  // 0 once the list has reported.
  int errorCode() const { return errorCode_; }
  // The entries in order, as they were read from the text.
  const std::vector<std::string>& entries() const { return entries_; }

  // Lines end at CR, LF or CR LF and are trimmed; empty lines and lines
  // starting with "#" are skipped; every other line is a comma-separated list
  // of paths, each trimmed (an empty piece is an entry too). Stops after
  // `limit` entries.
  static std::vector<std::string> parseList(const std::string& text, std::size_t limit = SIZE_MAX);

 protected:
  void completeHandler(engine::Event& event) override;

 private:
  void runStep(std::size_t index);
  void entryDone(std::size_t index);
  void onEntryFailed(engine::Event& event);
  void next();

  int errorCode_ = 0;
  std::vector<std::string> entries_;
  std::size_t step_ = 0;
  bool waiting_ = false;
  std::shared_ptr<Res> waitingFor_;
};

}  // namespace shell
