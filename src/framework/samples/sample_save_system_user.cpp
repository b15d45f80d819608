/*
 * Takes one boolean key through a write, a read and a removal at start, logging what each step
 * gives.
 */
#include "framework/samples/sample_save_system_user.h"

#include <string>

namespace Vexmoor::Lite::Samples {

namespace {
std::string BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

void SampleSaveSystemUser::Construct(Engine::Ref<ILogger> logger, Engine::Ref<Utils::ISaveSystem> saveSystem) {
  _logger = std::move(logger);
  _saveSystem = std::move(saveSystem);
}

void SampleSaveSystemUser::OnStart() {
  _logger->Log("[SampleSaveSystemUser]: Logger is working/bind correctly");
  // A forced write calls back before SetValue returns.
  _saveSystem->SetValue<bool>(booleanKey, true, Utils::SaveMode::Force, [logger = _logger](bool saved) {
    // Captures the logger rather than this, so the callback does not depend on the component.
    logger->Log("[SampleSaveSystemUser]: Sample boolean saved:" + BoolText(saved));
  });
  // The fallback is false, so "True" here cannot come from it.
  _logger->Log("[SampleSaveSystemUser]: Sample boolean get: " +
               BoolText(_saveSystem->GetValue<bool>(booleanKey, false)));
  _saveSystem->RemoveKey(booleanKey, Utils::SaveMode::Force);
  // Comes after the removal, so "False" shows that the key is gone.
  _logger->Log("[SampleSaveSystemUser]: Sample boolean is saved: " + BoolText(_saveSystem->HasKey(booleanKey)));
}

}  // namespace Vexmoor::Lite::Samples
