/*
 * Serves records by path from class-wide tables: the cache, the in-memory files and the record
 * factories by extension. getResAsync answers from the cache if it can; otherwise it makes a
 * record, attaches a one-time listener and either fills the record from the file table at the next
 * frame tick or queues it on a ResLoader, which calls addRes when the download completes. addRes
 * also logs the path in markList, from which removeToLastMark later undoes whatever was cached
 * after the mark.
 */
#include "foundation/res/ResManager.h"

#include <cctype>
#include <map>
#include <utility>
#include <variant>

#include "engine/runtime/Runtime.h"
#include "foundation/res/ImageRes.h"
#include "foundation/res/LibRes.h"
#include "foundation/res/ResLoader.h"
#include "foundation/util/CallLater.h"

namespace shell {

namespace {

// A folder of the file table: child names in the order added, no duplicates.
struct Directory {
  std::vector<std::string> children;
  void add(const std::string& name) {
    for (auto& c : children)
      if (c == name) return;
    children.push_back(name);
  }
};

using FileEntry = std::variant<std::string, Directory>;

std::string toLower(std::string text) {
  // The cast matters: std::tolower is undefined for a negative char, which bytes above 127 can be.
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool isSchemeChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

// The folder a name is listed in: "/" for a name without "/", else its text
// up to and including the last "/" before its own end.
std::string parentOf(const std::string& name) {
  std::string s = name;
  // Without this, "a/b/" would be its own parent and ensureFolder would recurse forever; with it
  // the parent is "a/". For "/" the text becomes empty and the result is "/" again.
  if (!s.empty() && s.back() == '/') s.pop_back();
  auto slash = s.rfind('/');
  return slash == std::string::npos ? std::string("/") : s.substr(0, slash + 1);
}

}  // namespace

struct ResManager::State {
  bool ready = false;
  std::string rootPath;
  std::map<std::string, std::shared_ptr<Res>> resList;
  std::map<std::string, FileEntry> fileList;
  std::map<std::string, Factory> factoryDic;
  std::map<std::string, std::shared_ptr<IProgressClient>> progressClients;
  std::vector<std::string> markList;
  std::size_t mark = 0;
};

ResManager::State ResManager::state_;

ResManager::State& ResManager::state() {
  if (!state_.ready) {
    state_.ready = true;
    mapResource(kModuleExtension, factory<LibRes>());
    mapResource(kModuleLibraryExtension, factory<LibRes>());
    mapResource("png", factory<ImageRes>());
    mapResource("jpg", factory<ImageRes>());
    mapResource("gif", factory<ImageRes>());
  }
  return state_;
}

void ResManager::reset() {
  ResLoader::resetAll();
  // Moved out first, so destructors that run see the fresh tables.
  State old = std::move(state_);
  // This clears `ready` too, so the next state() call registers the built-in kinds again.
  state_ = State{};
  old = State{};
}

const std::string& ResManager::rootPath() {
  return state().rootPath;
}

void ResManager::setRootPath(std::string rootPath) {
  state().rootPath = std::move(rootPath);
}

bool ResManager::isAbsoluteURL(const std::string& path) {
  // ^(-|\w)+:\/{1,3}[^\/]
  std::size_t i = 0;
  while (i < path.size() && isSchemeChar(path[i])) ++i;
  if (i == 0 || i >= path.size() || path[i] != ':') return false;
  std::size_t slashes = 0;
  for (++i; i < path.size() && path[i] == '/'; ++i) ++slashes;
  return slashes >= 1 && slashes <= 3 && i < path.size();
}

std::string ResManager::getAbsoluteURL(const std::string& path) {
  // Plain concatenation, so the root path must bring its own final slash: "res" and "a.png" give
  // "resa.png".
  return isAbsoluteURL(path) ? path : state().rootPath + path;
}

void ResManager::mapResource(const std::string& extension, Factory clazz) {
  state_.factoryDic[toLower(extension)] = std::move(clazz);
}

void ResManager::addRes(const std::shared_ptr<Res>& res) {
  if (!res) return;
  State& s = state();
  s.resList[res->path()] = res;
  s.markList.push_back(res->path());
}

std::shared_ptr<Res> ResManager::getRes(const std::string& path) {
  State& s = state();
  auto it = s.resList.find(path);
  // A name in the file table is cached under that name as it stands, so the root path is tried
  // only for other names.
  if (it == s.resList.end() && !s.fileList.contains(path))
    it = s.resList.find(getAbsoluteURL(path));
  if (it == s.resList.end()) return nullptr;
  it->second->markAsVisited();
  return it->second;
}

ResManager::Factory ResManager::getResourceType(const std::string& path) {
  State& s = state();
  auto dot = path.rfind('.');
  // Without a dot the whole text counts as the extension, so a bare "PNG" finds the kind for
  // "png"; kindForExtension finds none for it.
  std::string ext = toLower(dot == std::string::npos ? path : path.substr(dot + 1));
  auto it = s.factoryDic.find(ext);
  return it == s.factoryDic.end() ? nullptr : it->second;
}

ResManager::Factory ResManager::kindForExtension(const std::string& path) {
  // Taken as written: "a.PNG" or "a.png?v=1" select no image kind.
  State& s = state();
  auto dot = path.rfind('.');
  std::string ext = dot == std::string::npos ? std::string() : path.substr(dot + 1);
  auto it = s.factoryDic.find(ext);
  return it == s.factoryDic.end() ? nullptr : it->second;
}

std::shared_ptr<Res> ResManager::makeRecord(const std::string& path, const Factory& resFactory) {
  // The caller's factory comes first; if it throws or returns null, the extension decides, and a
  // plain Res is the last resort. Only the caller's factory is guarded, so an exception from the
  // extension's one reaches the caller.
  if (resFactory) {
    try {
      if (auto res = resFactory(path)) return res;
    } catch (...) {
      // A record class that cannot be built gives way to the kind by extension.
    }
  }
  if (Factory kind = kindForExtension(path)) {
    if (auto res = kind(path)) return res;
  }
  return engine::make<Res>(path);
}

std::shared_ptr<Res> ResManager::getResAsync(const std::string& path, Callback onComplete,
                                             const std::string& loaderName, Factory resFactory,
                                             int numThreads) {
  State& s = state();
  std::string key = path;
  auto it = s.resList.find(key);
  if (it == s.resList.end() && !s.fileList.contains(key)) {
    key = getAbsoluteURL(key);
    it = s.resList.find(key);
  }
  if (it != s.resList.end()) {
    auto res = it->second;
    res->markAsVisited();
    // For a cached record the callback runs before getResAsync returns.
    if (onComplete) onComplete(res);
    return res;
  }

  // Only completed records are cached, so a second request for a path still loading gets here too
  // and makes a record of its own.
  auto loader = ResLoader::getInstance(loaderName);
  if (auto client = s.progressClients.find(loaderName); client != s.progressClients.end())
    client->second->listen(*loader);

  std::shared_ptr<Res> res = makeRecord(key, resFactory);
  // The listener needs its own id to remove itself, but the id exists only once addEventListener
  // returns; the shared cell is filled then.
  auto id = std::make_shared<engine::ListenerId>(0);
  // Weak, since the record holds the listener: a shared pointer inside it would keep the record
  // alive in a cycle.
  std::weak_ptr<Res> weak = res;
  *id = res->addEventListener(engine::Event::COMPLETE,
                              [weak, id, onComplete = std::move(onComplete)](engine::Event&) {
                                auto r = weak.lock();
                                if (!r) return;
                                r->removeEventListener(engine::Event::COMPLETE, *id);
                                if (onComplete) onComplete(r);
                              });

  auto file = s.fileList.find(key);
  if (file != s.fileList.end() && std::holds_alternative<std::string>(file->second)) {
    // The text is copied because the table may change before the tick. The call is deferred so
    // that here, as with a download, the callback comes after the record has been returned; the
    // closure keeps the record alive until then.
    std::string bytes = std::get<std::string>(file->second);
    callLater([res, bytes = std::move(bytes)]() mutable {
      res->setData(std::move(bytes));
      res->setPosition(0);
      ResManager::addRes(res);
      engine::Event done(engine::Event::COMPLETE);
      res->dispatchEvent(done);
    });
    return res;
  }

  engine::Runtime::current().console().print("url request: " + res->path());
  loader->addRes(res);
  // The thread count applies to the whole queue, including a batch already running.
  loader->start(numThreads);
  return res;
}

void ResManager::removeRes(const std::string& path) {
  State& s = state();
  // The path must be the cache key itself; unlike in getRes, no root path is tried in front of it.
  auto it = s.resList.find(path);
  if (it == s.resList.end()) return;
  auto res = it->second;
  // A record whose dispose() returns false stays cached.
  if (res->dispose()) s.resList.erase(path);
}

void ResManager::mark() {
  State& s = state();
  s.mark = s.markList.size();
}

void ResManager::removeToLastMark() {
  State& s = state();
  // Newest first: with the mark at 3 and five paths listed, the fifth and then the fourth are
  // removed. If mark() was never called, the mark is 0 and the whole list is worked off.
  while (s.markList.size() > s.mark) {
    std::string path = s.markList.back();
    s.markList.pop_back();
    removeRes(path);
  }
}

const std::vector<std::string>& ResManager::markList() {
  return state().markList;
}

void ResManager::ensureFolder(const std::string& folder) {
  State& s = state();
  if (!s.fileList.contains(folder)) s.fileList[folder] = Directory{};
  // The root has no parent, which ends the recursion: "a/b/" leads to "a/" and then "/", after
  // which each folder is listed in the one above.
  if (folder == "/") return;
  std::string parent = parentOf(folder);
  ensureFolder(parent);
  if (auto* dir = std::get_if<Directory>(&s.fileList[parent])) dir->add(folder);
}

void ResManager::addFile(const std::string& filename, const std::string& content) {
  State& s = state();
  if (!s.fileList.contains("/")) s.fileList["/"] = Directory{};
  engine::Runtime::current().console().print("addfile:" + filename);
  if (content.empty()) {
    s.fileList[filename] = Directory{};
  } else {
    s.fileList[filename] = content;
  }
  if (filename == "/") return;
  // A missing parent folder is created, and listed in its own parent.
  std::string parent = parentOf(filename);
  // Parent names end in "/", so "a/x" is listed under the folder "a/", not under an entry named
  // "a".
  ensureFolder(parent);
  if (auto* dir = std::get_if<Directory>(&s.fileList[parent])) dir->add(filename);
}

std::vector<std::string> ResManager::list(const std::string& filename) {
  State& s = state();
  auto it = s.fileList.find(filename);
  if (it == s.fileList.end()) return {};
  if (auto* dir = std::get_if<Directory>(&it->second)) return dir->children;
  return {};
}

bool ResManager::isDirectory(const std::string& filename) {
  State& s = state();
  auto it = s.fileList.find(filename);
  return it != s.fileList.end() && std::holds_alternative<Directory>(it->second);
}

engine::LoaderContext ResManager::loadToCurrentDomain() {
  return engine::LoaderContext::into(engine::Runtime::current().rootDomain());
}

void ResManager::addProgressClient(std::shared_ptr<IProgressClient> client,
                                   const std::string& targetLoaderName) {
  state().progressClients[targetLoaderName] = std::move(client);
}

}  // namespace shell
