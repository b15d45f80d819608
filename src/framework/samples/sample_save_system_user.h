#pragma once
/// SampleSaveSystemUser: shows a save store round trip when its scene starts: a forced write, a read, a removal.
#include "engine/scene/component.h"
#include "framework/samples/sample_logger.h"
#include "framework/save/save_system.h"

namespace Vexmoor::Lite::Samples {

class SampleSaveSystemUser final : public Engine::Component {
 public:
  static void Describe(Engine::Type<SampleSaveSystemUser>& type) { type.Inject(&SampleSaveSystemUser::Construct); }

  static constexpr std::string_view booleanKey = "LiteSamples_Boolean";

  void Construct(Engine::Ref<ILogger> logger, Engine::Ref<Utils::ISaveSystem> saveSystem);

 private:
  void OnStart() override;

  Engine::Ref<ILogger> _logger;
  Engine::Ref<Utils::ISaveSystem> _saveSystem;
};

}  // namespace Vexmoor::Lite::Samples
