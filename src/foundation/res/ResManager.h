#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/code/ModuleLoader.h"
#include "foundation/res/IProgressClient.h"
#include "foundation/res/Res.h"

namespace shell {

// Fetches files by path and keeps every record that completed for the whole
// run. Downloads go through named loader queues (ResLoader); a path already
// cached is handed out inside the call. All state is class-wide; reset()
// returns it to the start-up state (for tests).
class ResManager {
 public:
  using Callback = std::function<void(const std::shared_ptr<Res>&)>;
  // Makes a record from a path.
  using Factory = std::function<std::shared_ptr<Res>(const std::string&)>;

  // The extensions of module files: a module and a module library.
  static constexpr const char* kModuleExtension = "so";
  static constexpr const char* kModuleLibraryExtension = "tlib";
  static constexpr const char* kDefaultLoader = "double";
  static constexpr int kDefaultThreads = 2;

  template <class T>
  static Factory factory() {
    return [](const std::string& path) -> std::shared_ptr<Res> { return engine::make<T>(path); };
  }

  // Hands `onComplete` the record of `path`: at once when it is cached, else
  // once it has been downloaded on the queue `loaderName` (a record made by
  // `resFactory`, or of the kind its extension selects). A record that fails
  // for good is never handed out. Returns the record handed out or queued.
  static std::shared_ptr<Res> getResAsync(const std::string& path, Callback onComplete,
                                          const std::string& loaderName = kDefaultLoader,
                                          Factory resFactory = nullptr,
                                          int numThreads = kDefaultThreads);
  // The path itself when it is an absolute URL, else rootPath in front of it.
  static std::string getAbsoluteURL(const std::string& path);
  static bool isAbsoluteURL(const std::string& path);

  static const std::string& rootPath();
  static void setRootPath(std::string rootPath);

  static void mapResource(const std::string& extension, Factory clazz);
  static void addRes(const std::shared_ptr<Res>& res);
  static std::shared_ptr<Res> getRes(const std::string& path);
  // The kind registered for the lower-cased extension; null for a plain Res.
  static Factory getResourceType(const std::string& path);
  static void removeRes(const std::string& path);
  static void mark();
  static void removeToLastMark();
  // Paths of the cached records in the order they were cached.
  static const std::vector<std::string>& markList();

  // The in-memory file table: empty content makes a folder.
  static void addFile(const std::string& filename, const std::string& content);
  static std::vector<std::string> list(const std::string& filename);
  static bool isDirectory(const std::string& filename);

  // Loads module files into the running code space (the current runtime's
  // root domain).
  static engine::LoaderContext loadToCurrentDomain();
  static void addProgressClient(std::shared_ptr<IProgressClient> client,
                                const std::string& targetLoaderName = kDefaultLoader);

  // Empties the cache, the file table and the progress clients, forgets every
  // loader queue and restores the root path and the kinds by extension.
  static void reset();

 private:
  struct State;
  static State& state();
  static State state_;
  static Factory kindForExtension(const std::string& path);
  static std::shared_ptr<Res> makeRecord(const std::string& path, const Factory& resFactory);
  static void ensureFolder(const std::string& folder);
};

}  // namespace shell
