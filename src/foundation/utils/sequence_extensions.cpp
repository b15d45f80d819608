#include "foundation/utils/sequence_extensions.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace Vexmoor::Utils::SequenceExtensions::Detail {

namespace {
/// The sequences' generator belongs to the running application, so a run repeats from its start.
class SequenceRandom final : public Engine::Object {
 public:
  explicit SequenceRandom(Engine::Application&) {}
  Engine::SystemRandom random;
};
}  // namespace

Engine::SystemRandom& SharedRandom() { return Engine::Application::Current().Service<SequenceRandom>().random; }

void LogError(std::string_view text) { Engine::Log::Write(Engine::LogLevel::Error, text); }

}  // namespace Vexmoor::Utils::SequenceExtensions::Detail
