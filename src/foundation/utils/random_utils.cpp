#include "foundation/utils/random_utils.h"

#include "engine/core/random.h"
#include "engine/scene/application.h"

namespace Vexmoor::Utils::RandomUtils {

namespace {
/// The coin's generator belongs to the running application, so a run repeats from its start.
class Coin final : public Engine::Object {
 public:
  explicit Coin(Engine::Application&) {}
  Engine::SystemRandom random;
};
}  // namespace

bool CoinFlip() { return Engine::Application::Current().Service<Coin>().random.Next(0, 10) > 4; }

}  // namespace Vexmoor::Utils::RandomUtils
