/*
 * Runs the services' save dialog inside the call, then posts the outcome to the runtime, so `done`
 * runs later. A failed save still returns true; only the outcome tells the caller about it.
 */
#include "engine/system/SaveFileDialog.h"

#include "engine/runtime/Runtime.h"
#include "engine/system/SystemServices.h"

namespace engine {

bool SaveFileDialog::save(const platform::Bytes& data, const std::string& suggestedName,
                          std::function<void(const platform::SaveOutcome&)> done) {
  auto* services = SystemServices::current();
  auto* runtime = Runtime::currentOrNull();
  if (!services || !runtime) {
    systemConsoleLine("SaveFileDialog.save: no save dialog is available");
    return false;
  }
  auto outcome = services->saveDialog().save(data, suggestedName);
  if (outcome.kind == platform::SaveOutcome::Kind::Failed)
    systemConsoleLine("SaveFileDialog.save: " + outcome.error);
  // The posted call owns `done` and a copy of `outcome`, since the locals are gone by then.
  if (done) runtime->post([done = std::move(done), outcome] { done(outcome); });
  return true;
}

}  // namespace engine
