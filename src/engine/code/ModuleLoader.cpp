#include "engine/code/ModuleLoader.h"

#include <exception>

#include "engine/code/ModuleApi.h"
#include "engine/code/ModuleFile.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"

namespace engine {

struct ModuleLoader::Request {
  std::string path;    // empty when loading bytes
  std::string folder;  // where the file must lie, when not empty
  std::string bytes;   // the module itself when loading bytes
  std::string name;    // stands for the module in messages
  LoaderContext context;
};

namespace {

using Outcome = ModuleInstall;

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (auto& l : lines) out += (out.empty() ? "" : "\n") + l;
  return out;
}

// Maps the module, runs its registration and checks what it registered in a
// domain of its own, so that a module that fails leaves no definition behind.
// `path` empty: the module is `bytes`; else it is read from `path`, inside
// `folder` when one is given.
Outcome runModule(const std::string& path, const std::string& folder, const std::string& bytes,
                  const std::string& name, const LoaderContext& context) {
  Outcome out;
  std::string fileBytes;
  if (!path.empty() && !detail::readModuleFile(path, folder, fileBytes, out.error)) return out;
  ModuleRegistrar registrar;
  out.error = registerModuleBytes(path.empty() ? bytes : fileBytes, name, registrar);
  if (!out.error.empty()) return out;
  return installModule(registrar, context);
}

}  // namespace

std::string registerModuleBytes(std::string_view bytes, const std::string& name,
                                ModuleRegistrar& registrar) {
  detail::ModuleImage image = detail::openModuleImage(bytes, name);
  if (!image.entry) return image.error;
  try {
    image.entry(registrar);
  } catch (const std::exception& e) {
    return std::string("registration failed: ") + e.what();
  } catch (...) {
    return "registration failed";
  }
  return {};
}

std::string registerModuleFile(const std::string& path, ModuleRegistrar& registrar) {
  std::string bytes, error;
  if (!detail::readModuleFile(path, "", bytes, error)) return error;
  return registerModuleBytes(bytes, path, registrar);
}

ModuleInstall installModule(const ModuleRegistrar& registrar, const LoaderContext& context) {
  Runtime& rt = Runtime::current();
  Outcome out;
  std::vector<std::string> problems;
  std::vector<std::shared_ptr<const SymbolLibrary>> libraries;
  for (auto& text : registrar.libraries()) {
    LibraryLoad loaded = SymbolLibrary::fromJson(text.json, text.file);
    problems.insert(problems.end(), loaded.errors.begin(), loaded.errors.end());
    libraries.push_back(loaded.library);
  }
  const std::shared_ptr<Domain>& existing = context.domain;
  auto staging = make<Domain>(existing         ? existing
                              : context.parent ? context.parent
                                               : rt.rootDomain());
  for (auto& c : registrar.classes()) staging->registerClass(c.name, c.factory);
  for (auto& lib : libraries) staging->addLibrary(lib);
  auto found = staging->validateLibraries();
  problems.insert(problems.end(), found.begin(), found.end());
  if (!problems.empty()) {
    out.error = "bad library data:\n" + joinLines(problems);
    return out;
  }

  // A new child domain is the staging domain itself; a running code space
  // takes the definitions it does not have yet (its own ones stay in force).
  std::shared_ptr<Domain> target = staging;
  if (existing) {
    for (auto& c : registrar.classes())
      if (!existing->hasOwnDefinition(c.name)) existing->registerClass(c.name, c.factory);
    for (auto& lib : libraries) existing->addLibrary(lib);
    target = existing;
  }

  if (!registrar.rootClass().empty()) {
    try {
      out.content = target->create(registrar.rootClass());
    } catch (const std::exception& e) {
      out.error = "cannot create the root class \"" + registrar.rootClass() + "\": " + e.what();
      return out;
    }
  }
  out.domain = target;
  return out;
}

ModuleLoader::ModuleLoader() = default;
ModuleLoader::~ModuleLoader() = default;

void ModuleLoader::load(const std::string& path, LoaderContext context, std::string folder) {
  auto request = std::make_shared<Request>();
  request->path = path;
  request->folder = std::move(folder);
  request->name = path;
  request->context = std::move(context);
  start(std::move(request));
}

void ModuleLoader::loadBytes(std::string bytes, LoaderContext context, std::string name) {
  auto request = std::make_shared<Request>();
  request->bytes = std::move(bytes);
  request->name = std::move(name);
  request->context = std::move(context);
  start(std::move(request));
}

void ModuleLoader::loadBytes(const std::vector<std::uint8_t>& bytes, LoaderContext context,
                             std::string name) {
  loadBytes(std::string(bytes.begin(), bytes.end()), std::move(context), std::move(name));
}

void ModuleLoader::start(std::shared_ptr<Request> request) {
  Runtime& rt = Runtime::current();
  ++pending_;
  // The work and its report both happen between ticks, never inside load().
  // A loader destroyed before then loads nothing.
  rt.post([this, life = lifeToken(), request] {
    if (life.expired()) return;
    auto keep = strongRef();
    --pending_;
    finish(*request);
  });
}

void ModuleLoader::finish(const Request& request) {
  Runtime& rt = Runtime::current();
  Outcome out;
  try {
    out = runModule(request.path, request.folder, request.bytes, request.name, request.context);
  } catch (const std::exception& e) {
    out = Outcome{};
    out.error = e.what();
  }
  domain_ = out.domain;
  content_ = out.content;
  if (!out.error.empty()) {
    domain_.reset();
    content_.reset();
    std::string message = "ModuleLoader: " + request.name + ": " + out.error;
    if (!hasEventListener(ErrorEvent::IO_ERROR)) rt.console().print(message);
    ErrorEvent event(ErrorEvent::IO_ERROR, message);
    dispatchEvent(event);
    return;
  }
  ModuleEvent event(Event::COMPLETE, domain_, content_);
  dispatchEvent(event);
}

}  // namespace engine
