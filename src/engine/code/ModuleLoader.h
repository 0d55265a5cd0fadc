#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/events/EventDispatcher.h"

namespace engine {

class DisplayObject;

// Where a load puts a module's definitions: a new child domain of `parent`
// (the runtime's root domain when null), or the existing `domain` (the
// running code space), whose own definitions then keep precedence.
struct LoaderContext {
  std::shared_ptr<Domain> parent;
  std::shared_ptr<Domain> domain;

  static LoaderContext childOf(std::shared_ptr<Domain> parent) {
    return {std::move(parent), nullptr};
  }
  static LoaderContext into(std::shared_ptr<Domain> domain) { return {nullptr, std::move(domain)}; }
};

// "complete" of a module load: the domain holding its definitions and the
// root object created from its root class (null when it names none).
class ModuleEvent : public Event {
 public:
  ModuleEvent(std::string type, std::shared_ptr<Domain> domain, std::shared_ptr<Object> content)
      : Event(std::move(type)), domain(std::move(domain)), content(std::move(content)) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<ModuleEvent>(*this); }
  std::shared_ptr<Domain> domain;
  std::shared_ptr<Object> content;
};

// Loads module files. Each load maps a fresh copy of the module (its own
// static state), runs its registration into the target domain, checks its
// libraries, creates its root object, and then reports, between ticks,
// "complete" (a ModuleEvent) or "ioError" (an ErrorEvent with the reason).
// A loader can run several loads; each reports once, in the order started.
class ModuleRegistrar;

// What installing a module's registration gives: the domain that now holds its
// definitions and its root object, or the reason it failed.
struct ModuleInstall {
  std::shared_ptr<Domain> domain;
  std::shared_ptr<Object> content;
  std::string error;
};

// Installs what a registration function registered, as a load does once the
// module file is mapped: libraries checked first, then the definitions, then
// the root object. Tests use it for code linked statically.
ModuleInstall installModule(const ModuleRegistrar& registrar, const LoaderContext& context = {});

// Maps a fresh copy of a module (from its bytes, or the file at `path`) and
// runs its registration into `registrar`, installing nothing. Returns why it
// could not, or an empty text. `name` stands for the module in messages.
std::string registerModuleBytes(std::string_view bytes, const std::string& name,
                                ModuleRegistrar& registrar);
std::string registerModuleFile(const std::string& path, ModuleRegistrar& registrar);

class ModuleLoader : public EventDispatcher {
 public:
  ModuleLoader();
  ~ModuleLoader() override;

  // With a `folder`, the file is loaded only when its real path lies inside
  // that folder (see readModuleFile); a path that leads elsewhere fails.
  void load(const std::string& path, LoaderContext context = {}, std::string folder = {});
  // `name` stands for the module in messages.
  void loadBytes(std::string bytes, LoaderContext context = {}, std::string name = "bytes");
  void loadBytes(const std::vector<std::uint8_t>& bytes, LoaderContext context = {},
                 std::string name = "bytes");

  // The outcome of the last load that finished (null after a failed one).
  const std::shared_ptr<Domain>& domain() const { return domain_; }
  const std::shared_ptr<Object>& content() const { return content_; }
  template <class T>
  std::shared_ptr<T> contentAs() const {
    return std::dynamic_pointer_cast<T>(content_);
  }
  // Loads started and not yet reported.
  int pendingLoads() const { return pending_; }

 private:
  struct Request;
  void start(std::shared_ptr<Request> request);
  void finish(const Request& request);

  std::shared_ptr<Domain> domain_;
  std::shared_ptr<Object> content_;
  int pending_ = 0;
};

}  // namespace engine
