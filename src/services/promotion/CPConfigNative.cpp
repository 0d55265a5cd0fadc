/*
 * Turns a downloaded promotion list into display entries in two asynchronous steps.
 * completeHandler takes over the download's own "complete" event, has readPromotionList check and
 * split the answer, and requests the atlas image; onAtlas then checks the image, builds the
 * entries through the virtual createEntry and dispatches "complete" itself on a later tick. A
 * failure in either step goes to abandon with a reason.
 */
#include "services/promotion/CPConfigNative.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Runtime.h"
#include "foundation/res/ImageRes.h"
#include "foundation/res/ResManager.h"
#include "foundation/util/CallLater.h"
#include "foundation/util/StringUtil.h"
#include "services/promotion/PromotionEntryNative.h"
#include "services/util/JsonDepth.h"

namespace services {

namespace {

// True for the number 0 and for a text that reads wholly as 0.
bool isZero(const nlohmann::json* code) {
  // A missing code is not a zero, so an answer without errorCode counts as failed.
  if (!code) return false;
  if (code->is_number()) return code->get<double>() == 0;
  if (!code->is_string()) return false;
  std::string t = shell::StringUtil::trim(code->get<std::string>());
  // strtod reads nothing from an empty text and returns 0 with its end at the start, which would
  // pass the test below as a zero.
  if (t.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  return end == t.c_str() + t.size() && v == 0;
}

}  // namespace

CrossPromotionConfig::CrossPromotionConfig(std::string path) : Res(std::move(path)) {
  setDataFormat(engine::URLLoaderDataFormat::TEXT);
}

std::shared_ptr<engine::DisplayObject> CrossPromotionConfig::createEntry(const std::string&,
                                                                         const std::string&) {
  // onAtlas skips null entries, so a list of the base class still completes, with dataProvider
  // empty.
  return nullptr;
}

PromotionListAnswer readPromotionList(const std::string& text, std::size_t maxBytes) {
  PromotionListAnswer a;
  if (text.size() > maxBytes) {
    a.why = "the answer is over " + std::to_string(maxBytes) + " bytes";
    return a;
  }
  // With exceptions turned off by the last argument, malformed text gives a discarded value, which
  // the next check catches.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    a.why = "the answer is not a JSON object";
    return a;
  }
  auto code = json.find("errorCode");
  a.errorCode = code == json.end()  ? "undefined"
                : code->is_string() ? code->get<std::string>()
                                    : boundedDump(*code);
  if (!isZero(code == json.end() ? nullptr : &*code)) {
    a.why = "error code " + a.errorCode;
    return a;
  }
  auto r = json.find("result");
  if (r == json.end() || !r->is_string()) {
    a.why = "the answer has no result text";
    return a;
  }
  // For example, "a.png,x,y" gives the atlas "a.png" and the links "x" and "y"; an atlas address
  // alone is still a valid list, with no links.
  std::vector<std::string> items = shell::StringUtil::split(r->get<std::string>(), ",");
  a.atlas = items.empty() ? "" : items[0];
  if (items.size() > 1) a.links.assign(items.begin() + 1, items.end());
  a.ok = true;
  return a;
}

void CrossPromotionConfig::completeHandler(engine::Event& event) {
  unsubscribeCompleteHandler();
  // Listeners still waiting for this event must not take the end of the text download for a
  // finished list; onAtlas dispatches a new "complete" once the entries exist.
  event.stopImmediatePropagation();
  event.preventDefault();
  PromotionListAnswer answer = readPromotionList(data(), kMaxAnswer);
  // The code is still empty when the answer was too long or not a JSON object, as reading stopped
  // before it.
  if (!answer.errorCode.empty()) {
    auto& console = engine::Runtime::current().console();
    console.print("[CrossPromotion]" + path());
    console.print("[CrossPromotion]" + answer.errorCode);
  }
  if (!answer.ok) {
    abandon("[CrossPromotion]" + path() + ": no list, " + answer.why);
    return;
  }
  // Set before the atlas is requested, so hasDataProvider() can be true while dataProvider is
  // still empty.
  hasDataProvider_ = true;
  dataProvider.clear();
  // The atlas may arrive after this object is gone; the callback tests the token before it touches
  // this.
  std::weak_ptr<const int> life = lifeToken();
  shell::ResManager::getResAsync(
      answer.atlas,
      [life, this, atlas = answer.atlas,
       links = answer.links](const std::shared_ptr<shell::Res>& res) {
        if (!life.expired()) onAtlas(res, atlas, links);
      },
      "double", shell::ResManager::factory<shell::ImageRes>());
}

void CrossPromotionConfig::onAtlas(const std::shared_ptr<shell::Res>& res,
                                   const std::string& atlasURL,
                                   const std::vector<std::string>& links) {
  auto image = std::dynamic_pointer_cast<shell::ImageRes>(res);
  auto bitmap = image ? image->bitmapData() : nullptr;
  // An image of exactly the maximum width and height is still accepted.
  if (!bitmap || bitmap->width() > kMaxAtlasWidth || bitmap->height() > kMaxAtlasHeight) {
    abandon("[CrossPromotion]" + atlasURL + ": the atlas is missing or larger than " +
            std::to_string(kMaxAtlasWidth) + " x " + std::to_string(kMaxAtlasHeight));
    return;
  }
  for (const auto& link : links)
    if (auto entry = createEntry(atlasURL, link)) dataProvider.push_back(entry);
  // The captured strong reference keeps this object alive until the tick runs, even if its other
  // owners let go before then.
  shell::callLater([life = lifeToken(), keep = strongRef(), this] {
    if (life.expired()) return;
    engine::Event done(engine::Event::COMPLETE);
    dispatchEvent(done);
  });
}

std::shared_ptr<engine::DisplayObject> CPConfigNative::createEntry(const std::string& textureURL,
                                                                   const std::string& link) {
  return PromotionEntryNative::create(textureURL, link, true);
}

}  // namespace services
