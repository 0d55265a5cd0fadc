#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "foundation/res/Res.h"
#include "services/ServiceSettings.h"

namespace services {

// A list answer read: the error code as the answer wrote it (for the console)
// and, when it is 0 and `result` is a text, the atlas address and the links.
struct PromotionListAnswer {
  std::string errorCode;
  bool ok = false;
  std::string atlas;
  std::vector<std::string> links;
  std::string why;  // what is wrong when not ok
};
// Reads the answer text; at most `maxBytes` of it.
PromotionListAnswer readPromotionList(const std::string& text, std::size_t maxBytes);

// The cross-promotion list: a text download whose JSON answer carries
// `errorCode` (0, or the text "0", is success) and `result`, comma-separated:
// the atlas image's address, then one link per entry. Once the atlas has
// loaded it fills dataProvider with one entry per link and reports "complete"
// on the next frame tick. Any other answer never completes and frees its
// queue slot: an error code, an answer that is not JSON or over kMaxAnswer
// bytes, a missing `result`, an atlas that does not decode or is larger than
// kMaxAtlasWidth x kMaxAtlasHeight.
class CrossPromotionConfig : public shell::Res {
 public:
  static constexpr std::size_t kMaxAnswer = 64 * 1024;
  static constexpr int kMaxAtlasWidth = 4096;
  static constexpr int kMaxAtlasHeight = 16384;

  explicit CrossPromotionConfig(std::string path);
  std::uint64_t maxAnswerBytes() const override { return kMaxServiceAnswerBytes; }
  // One entry for a link of the list; the base makes none.
  virtual std::shared_ptr<engine::DisplayObject> createEntry(const std::string& textureURL,
                                                             const std::string& link);

  // Unset (empty and not ready) until an answer with error code 0 arrives.
  std::vector<std::shared_ptr<engine::DisplayObject>> dataProvider;
  bool hasDataProvider() const { return hasDataProvider_; }

 protected:
  void completeHandler(engine::Event& event) override;

 private:
  void onAtlas(const std::shared_ptr<shell::Res>& res, const std::string& atlasURL,
               const std::vector<std::string>& links);
  bool hasDataProvider_ = false;
};

// The list as the host frame loads it: its entries are PromotionEntryNative.
class CPConfigNative : public CrossPromotionConfig {
 public:
  using CrossPromotionConfig::CrossPromotionConfig;
  std::shared_ptr<engine::DisplayObject> createEntry(const std::string& textureURL,
                                                     const std::string& link) override;
};

}  // namespace services
