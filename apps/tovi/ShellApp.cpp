/*
 * Builds the services the shell needs and boots the shell on the runtime's stage. The constructor
 * creates the system services from the options, installs them, has the runtime poll them, and
 * takes the application directory from them for the network and the sounds. startShell() then
 * fills the root domain with the boot libraries and the root class before creating that class by
 * name.
 */
#include "ShellApp.h"

#include "engine/code/Domain.h"
#include "engine/display/Stage.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/net/NetworkService.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundMixer.h"
#include "engine/system/SystemServices.h"
#include "foundation/config/GameInfo.h"
#include "foundation/platform/SystemUtil.h"
#include "services/promotion/GiftBox.h"
#include "shell/boot/QVGameEntry.h"
#include "shell/boot/QVGameEntry_STL_AND.h"

namespace shell_boot_data {
std::vector<std::pair<std::string, std::string>> libraries();
}

namespace tovi {

// A type nested in SystemServices cannot be forward declared, so this wrapper lets the header own
// the installation through a plain class name.
class SystemServicesInstall {
 public:
  explicit SystemServicesInstall(engine::SystemServices& s) : installation(s) {}
  engine::SystemServices::Installation installation;
};

ShellEnvironment::ShellEnvironment(engine::Runtime& runtime, const AppOptions& options)
    : runtime_(runtime), options_(options) {
  engine::SystemSettings settings;
  settings.headless = options.headless;
  settings.appDir = options.appDir;
  settings.storageDir = options.storageDir;
  settings.language = options.lang;
  settings.os = options.os;
  settings.platform = options.platform;
  services_ = engine::SystemServices::create(settings);
  install_ = std::make_unique<SystemServicesInstall>(*services_);
  // The hook keeps a raw pointer, so the runtime must not poll once this environment is gone.
  runtime_.addPollHook([s = services_.get()] { s->poll(); });
  network_ = std::make_unique<engine::NetworkService>(runtime_, services_->applicationDirectory());
  runtime_.sound().setSoundDirectory(services_->applicationDirectory() + "/assets/sounds");
  // Loaded content, a scene's libraries among it, places gift boxes by class name.
  services::GiftBox::registerClass(*runtime_.rootDomain());
}

// Defined here because the member types are incomplete in the header. After the body the members
// go in reverse order: network, installation, then the services it was made from.
ShellEnvironment::~ShellEnvironment() {
  // The stage's objects may hold loaders and sockets: clear it before the network goes.
  runtime_.stage().removeChildren();
}

void ShellEnvironment::startShell() {
  auto& rt = runtime_;
  for (auto& [file, text] : shell_boot_data::libraries()) {
    auto load = engine::SymbolLibrary::fromJson(text, file);
    // Problems in a library are printed to the console and the boot goes on.
    for (auto& e : load.errors) rt.console().print(e);
    rt.rootDomain()->addLibrary(load.library);
  }
  rt.rootDomain()->registerClass<shell::qvsdk_GTMain>("qvsdk_GTMain");
  shell::SystemUtil::initialize();
  // Debug is just switched on here; without the option the flag keeps its configured value, while
  // skipIntro is overwritten either way. Both are set before the root exists, since the boot
  // starts with it.
  if (options_.debug) shell::GameInfo::isDebug = true;
  shell::QVGameEntry::skipIntro = options_.skipIntro;
  auto root = rt.rootDomain()->create<engine::DisplayObject>("qvsdk_GTMain", &rt.stage());
  rt.stage().addChild(root);
}

}  // namespace tovi
