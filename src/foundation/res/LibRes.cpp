/*
 * Loads a downloaded file as a module, after checking that its address stays inside the
 * application directory. startLoad either issues the request or abandons the record;
 * completeHandler passes the bytes to a ModuleLoader, whose outcome becomes the record's own
 * "complete" or an abandon.
 */
#include "foundation/res/LibRes.h"

#include <utility>

#include "foundation/res/ResManager.h"

namespace shell {

LibRes::LibRes(std::string path) : Res(std::move(path)) {}

bool LibRes::mayLoadCodeFrom(const std::string& url) {
  if (url.empty() || url.front() == '/' || url.front() == '\\') return false;
  // A ":" before the first separator is a scheme or a drive letter.
  auto colon = url.find(':');
  // With no separator the search yields npos, so a colon anywhere refuses the address; "a/b:c"
  // gets past this test.
  if (colon != std::string::npos && colon < url.find_first_of("/\\")) return false;
  std::size_t start = 0;
  while (start <= url.size()) {
    auto end = url.find_first_of("/\\?#", start);
    std::string segment = url.substr(start, end == std::string::npos ? end : end - start);
    // Only a whole segment counts: "lib/../x" is refused, "lib/a..b" is not. The scan ends at "?"
    // or "#", so dots in a query do not matter.
    if (segment == "..") return false;
    if (end == std::string::npos || url[end] == '?' || url[end] == '#') break;
    start = end + 1;
  }
  return true;
}

void LibRes::startLoad() {
  if (mayLoadCodeFrom(url())) return Res::startLoad();
  // Counted and reported like a request, so the record looks taken, but no
  // byte is fetched.
  noteRequestStarted();
  abandon("LibRes: refused to load code from \"" + url() +
          "\": module files load only from the application directory");
}

void LibRes::completeHandler(engine::Event& event) {
  unsubscribeCompleteHandler();
  event.stopImmediatePropagation();
  // Drops a module loader left from an earlier load, listeners included, so that it can no longer
  // report to this record.
  releaseLoader();
  loader = engine::make<engine::ModuleLoader>();
  loader->addEventListener(engine::Event::COMPLETE, this, &LibRes::loader_completeHandler);
  loader->addEventListener(engine::ErrorEvent::IO_ERROR, this, &LibRes::loader_errorHandler);
  loader->loadBytes(data(), ResManager::loadToCurrentDomain(), path());
}

void LibRes::loader_completeHandler(engine::ModuleEvent& event) {
  // State, content and class name are set before the dispatch, so listeners can use them at once.
  setState(ResState::LoadComplete);
  content_ = event.content;
  linkageClass_ = content_ ? content_->className() : std::string();
  releaseLoader();
  engine::Event done(engine::Event::COMPLETE);
  dispatchEvent(done);
}

void LibRes::loader_errorHandler(engine::ErrorEvent& event) {
  releaseLoader();
  abandon("LibRes: " + path() + " did not load as a module: " + event.text);
}

void LibRes::releaseLoader() {
  if (!loader) return;
  loader->removeEventListener(engine::Event::COMPLETE, this, &LibRes::loader_completeHandler);
  loader->removeEventListener(engine::ErrorEvent::IO_ERROR, this, &LibRes::loader_errorHandler);
  loader.reset();
}

}  // namespace shell
