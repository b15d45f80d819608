#include "foundation/utils/query_extensions.h"

#include "engine/scene/application.h"

namespace Vexmoor::Utils::QueryExtensions::Detail {

namespace {
/// The queries' generator belongs to the running application, so a run repeats from its start.
class QueryRandom final : public Engine::Object {
 public:
  explicit QueryRandom(Engine::Application&) {}
  Engine::SystemRandom random;
};
}  // namespace

Engine::SystemRandom& OwnRandom() { return Engine::Application::Current().Service<QueryRandom>().random; }

}  // namespace Vexmoor::Utils::QueryExtensions::Detail
