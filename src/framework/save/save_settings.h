#pragma once
/// SaveSettings: the settings of the save stores that do not belong in source: the integer whose decimal text keys
/// the integrity digest. Found by the resource path "Vexmoor/SaveSettings".
#include <cstdint>

#include "engine/scene/application.h"
#include "engine/scene/assets.h"

namespace Vexmoor::Lite::Utils {

class SaveSettings final : public Engine::Asset {
 public:
  static void Describe(Engine::Type<SaveSettings>& type) { type.Field("hashKey", &SaveSettings::_hashKey); }

  /// The application's one settings asset, made with its defaults (and a log line) when there is no file.
  static Engine::Ref<SaveSettings> Instance(Engine::Application& app);

  std::int32_t HashKey() const { return _hashKey; }

 private:
  std::int32_t _hashKey = 0;
};

}  // namespace Vexmoor::Lite::Utils
