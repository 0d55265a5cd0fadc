/*
 * Answers each question from the SystemServices current on the calling thread. The lookup is made
 * afresh on every call, so an answer can change when an Installation begins or ends. Without
 * services, facts() and descriptor() supply fixed fallbacks instead.
 */
#include "engine/system/Device.h"

#include "engine/system/SystemServices.h"

namespace engine {
namespace {

const platform::DeviceFacts& facts() {
  // Static, because the function returns a reference that must stay valid after the call.
  static const platform::DeviceFacts kFallback{
      "Linux", "en", "LNX", platform::runtimeVersion("LNX"), 800, 480};
  auto* s = SystemServices::current();
  return s ? s->device() : kFallback;
}

const platform::AppDescriptor& descriptor() {
  static const platform::AppDescriptor kFallback;
  auto* s = SystemServices::current();
  return s ? s->descriptor() : kFallback;
}

}  // namespace

std::string Device::os() {
  return facts().os;
}
std::string Device::language() {
  return facts().language;
}
std::string Device::version() {
  return facts().version;
}
int Device::screenResolutionX() {
  return facts().screenWidth;
}
int Device::screenResolutionY() {
  return facts().screenHeight;
}
std::string Device::applicationId() {
  return descriptor().id;
}
std::string Device::versionNumber() {
  return descriptor().versionNumber;
}

}  // namespace engine
