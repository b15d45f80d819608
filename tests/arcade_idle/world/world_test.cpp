// The framework's world as a level uses it, loaded from content and played through real physics contacts, real
// flights and the record file: a player walks into a source, carries the units on a stack, pays a sink, feeds two
// converters (one with a machine), cuts a plant, converts its tile and completes the objective chain; after a
// restart in the same data folder everything that is saved is back. A seeded random walk in and out of sinks
// moves exactly what the sinks receive.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "arcade_idle/checkpoint/checkpoint.h"
#include "arcade_idle/checkpoint/checkpoint_controller.h"
#include "arcade_idle/player/i_stack_module.h"
#include "arcade_idle/player/player_sensor_resource.h"
#include "arcade_idle/player/player_storage_stack.h"
#include "arcade_idle/register_types.h"
#include "arcade_idle/resource/resource_data.h"
#include "arcade_idle/resource/resource_growable.h"
#include "arcade_idle/signals/resource_signals.h"
#include "arcade_idle/tile/tile_convertible_base.h"
#include "arcade_idle/trigger/i_resource_trigger_view.h"
#include "arcade_idle/trigger/resource_trigger_sink.h"
#include "engine/graphics/register_types.h"
#include "engine/physics/collider.h"
#include "engine/physics/register_types.h"
#include "engine/ui/register_types.h"
#include "modules/injection/container.h"
#include "modules/injection/installer.h"
#include "shell/register_types.h"
#include "tests/shell/sounds/sound_fixture.h"

namespace {

using ArcadeIdle::Player::PlayerStorageStack;
using ArcadeIdle::Resource::ResourceData;
using ArcadeIdle::Trigger::ResourceTriggerSink;
using Engine::Vector3;

/// What a level's installer binds for the framework: parts beside the object being injected, the player's storage
/// from the scene, and the resource hit signal with optional listeners.
class WorldInstaller final : public Injection::AssetInstaller {
 public:
  // The collider and the trigger view are looked up beside the part being injected, so each sink
  // or source gets its own, while the storage is found in the hierarchy. The bus is installed
  // before the signal is declared.
  void InstallBindings(Injection::Container& container) override {
    container.Bind<Engine::Collider>().FromSameObject();
    container.Bind<ArcadeIdle::Trigger::IResourceTriggerView>().FromSameObject();
    container.Bind<ArcadeIdle::Player::PlayerStorage>().FromHierarchy();
    // The storage is bound under a second type as well, so parts that ask for either type can be
    // injected.
    container.Bind<ArcadeIdle::Resource::ResourceStorageBase>().FromHierarchy();
    container.InstallSignalBus();
    container.DeclareSignal<ArcadeIdle::Signals::ResourceSignals::ResourceHitSignal>(Injection::Subscribers::Optional);
  }
};

class WorldTest : public SoundTesting::SoundTest {
 protected:
  // Fills the content folder first and composes last, since composing loads the world from those
  // files.
  WorldTest() {
    namespace fs = std::filesystem;
    const fs::path shipped = Testing::ShippedAssets();
    fs::copy(shipped / "templates/floating_image_text.json", content.Path() / "templates/floating_image_text.json");
    fs::copy(shipped / "data/floating_image_text_installer.json",
             content.Path() / "data/floating_image_text_installer.json");
    // The fixtures are found beside this source file, so the source tree must be there when the
    // test runs. They are copied last and overwrite, so a fixture wins over a file of the same
    // name already in the folder.
    fs::copy(std::filesystem::path(__FILE__).parent_path() / "fixtures", content.Path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Compose();
  }

 public:
  // Quits while the fixture's members still exist; they are destroyed only after this body has
  // run.
  ~WorldTest() override { harness.Quit(); }

 protected:
  // Composes again because the restarted application needs its types registered and its world
  // loaded anew. References taken from the world before this call must not be used after it.
  void RestartWorld() {
    Restart();
    Compose();
  }

  // The path must exist: a missing one is recorded as a failure with its name, but the result is
  // dereferenced all the same.
  Engine::SceneObject& Find(const std::string& path) {
    Engine::SceneObject* object = world->Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  // Looks the component up on each call instead of keeping it, so the same path also works after a
  // restart.
  template <typename T>
  T& At(const std::string& path) {
    return *Find(path).GetComponent<T>();
  }
  PlayerStorageStack& Storage() { return At<PlayerStorageStack>("Character/Player"); }
  // Amounts are kept by resource asset, so the short name is first turned into the asset under
  // data/, such as data/ore for "ore".
  float Held(const std::string& resource) {
    return Storage().Resources().Amount(*App().GetAssets().Load<ResourceData>("data/" + resource));
  }
  /// Walks the player to a place in one step and lets the world run for seconds.
  void StandAt(const Vector3& place, float seconds) {
    Find("Character").GetTransform().SetPosition(place);
    harness.StepSeconds(seconds);
  }
  // Reads the zone's position at the time of the call and goes there in one jump.
  void StandAt(const std::string& zone, float seconds) { StandAt(Find(zone).GetTransform().Position(), seconds); }
  // Takes the player off to z = -20 between visits, so that the next stop is entered afresh.
  void Away(float seconds = 0.5f) { StandAt(Vector3(0, 0, -20), seconds); }

  // Set by Compose, and so replaced on each restart.
  Engine::Scene* world = nullptr;

 private:
  // Registers the types before loading the world, whose content names them.
  void Compose() {
    auto& types = App().Types();
    Engine::RegisterGraphicsTypes(types);
    Engine::RegisterUiTypes(types);
    Engine::RegisterPhysicsTypes(types);
    Ostwick::RegisterTypes(types);
    ArcadeIdle::RegisterTypes(types);
    // The installer is defined in this test, so it is registered here by hand under the name by
    // which content can refer to it.
    types.Register<WorldInstaller>("Test.WorldInstaller");
    world = &Load("world");
    harness.Step();
  }
};

// The stages depend on each other's yield, so their order and the waits matter. Five ore are
// gathered, the sink takes 3 and leaves 2, and the converter turns those into 2 gold. Five more
// ore go through the machine for 5 gold, making 7. The two wood from the plant then pay for the
// tile.
TEST_F(WorldTest, APlayerGathersCarriesPaysConvertsCutsAndCompletesTheChainAndFindsItAllAgainAfterARestart) {
  Away();
  StandAt("Source", 1);
  EXPECT_FLOAT_EQ(Held("ore"), 5) << "five units flew in from the source";
  // The open position is where the next unit would go: five units of height 0.2 put it 1.0 above
  // the stack's base.
  EXPECT_EQ(Storage().StackModule()->GetOpenPosition().y - Find("Character/Stack").GetTransform().Position().y,
            5 * 0.2f)
      << "and stand on the player's back";

  Away();
  StandAt("Sinks/Sink", 3);
  auto& sink = At<ResourceTriggerSink>("Sinks/Sink");
  EXPECT_FLOAT_EQ(sink.CurrentRequiredAmount(), 0);
  EXPECT_FLOAT_EQ(Held("ore"), 2);
  auto& chain = At<ArcadeIdle::Checkpoint::CheckpointController>("Chain");
  EXPECT_TRUE(chain.Checkpoints()[0]->completed) << "paying the sink completes the first goal";
  EXPECT_EQ(chain.ActiveCheckpoint(), chain.Checkpoints()[1]);

  Away();
  StandAt("Converter", 3);
  EXPECT_FLOAT_EQ(Held("ore"), 0);
  EXPECT_FLOAT_EQ(Held("gold"), 2) << "each unit converted on its own comes back worth 1";

  Away();
  StandAt("Source", 1);
  Away();
  StandAt("MachineConverter", 6);
  EXPECT_FLOAT_EQ(Held("ore"), 0);
  EXPECT_FLOAT_EQ(Held("gold"), 7) << "the machine converts the five units at once";

  StandAt("Tile", 0.5f);
  auto& sensor = At<ArcadeIdle::Player::PlayerSensorResource>("Character/Player");
  // An assertion, since front() below needs a list that is not empty.
  ASSERT_EQ(sensor.ResourcesNearby().size(), 1u) << "the plant is within reach";
  // The plant is kept in a reference of its own because the sensor's list no longer holds it after
  // the second cut.
  Engine::Ref<ArcadeIdle::Resource::ResourceGrowable> plant = sensor.ResourcesNearby().front();
  plant->Interact(1);
  harness.StepSeconds(0.6f);
  plant->Interact(1);
  harness.StepSeconds(1);
  EXPECT_FLOAT_EQ(Held("wood"), 2) << "two cuts, one unit each";
  EXPECT_TRUE(sensor.ResourcesNearby().empty()) << "a spent plant is out of reach";

  // The tile's trigger is a child object that has to be active before it can be entered, so the
  // player leaves the tile first and comes back to the trigger.
  Away(1.5f);
  auto& tile = At<ArcadeIdle::Tile::TileConvertibleBase>("Tile");
  ASSERT_TRUE(Find("Tile/Trigger").ActiveInHierarchy()) << "once the player is off, the tile offers its trigger";
  StandAt("Tile/Trigger", 3);
  EXPECT_EQ(tile.GetTileState(), ArcadeIdle::Tile::TileConvertibleBase::TileState::Converted);
  // The tile has taken exactly the two units just cut.
  EXPECT_FLOAT_EQ(Held("wood"), 0);
  EXPECT_TRUE(chain.Checkpoints()[1]->completed) << "converting the tile completes the second goal";
  harness.ExpectNoErrors();

  // The sink, chain, sensor, plant and tile above belong to the first run; the checks below look
  // everything up again.
  RestartWorld();

  EXPECT_FLOAT_EQ(Held("gold"), 7);
  EXPECT_FLOAT_EQ(Held("ore"), 0);
  EXPECT_FLOAT_EQ(At<ResourceTriggerSink>("Sinks/Sink").CurrentRequiredAmount(), 0) << "the sink stays paid";
  auto& restored = At<ArcadeIdle::Checkpoint::CheckpointController>("Chain");
  EXPECT_TRUE(restored.Checkpoints()[0]->completed);
  EXPECT_TRUE(restored.Checkpoints()[1]->completed);
  harness.ExpectNoErrors();
}

// The amount held and the units standing on the back are separate data, so both are checked after
// the restart: an amount of 5 and five entries.
TEST_F(WorldTest, TheCarriedStackComesBackAfterARestart) {
  Away();
  StandAt("Source", 1);
  harness.StepSeconds(1.5f);
  RestartWorld();

  EXPECT_FLOAT_EQ(Held("ore"), 5);
  EXPECT_EQ(Storage().resourceDatas.size(), 5u) << "one unit on the back for each unit held";
}

TEST_F(WorldTest, ASeededWalkInAndOutOfSinksMovesExactlyWhatTheSinksReceive) {
  Away();
  // The comma joins both calls into the loop's body. Each of the six visits brings five units,
  // which makes the 30 asserted below.
  for (int visit = 0; visit < 6; ++visit) StandAt("Source", 0.6f), Away(0.2f);
  const float start = Held("ore");
  ASSERT_FLOAT_EQ(start, 30);

  // The fixed seed repeats the same walk on each run with the same standard library; another
  // library may draw other numbers from the distributions.
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> pick(0, 2);
  std::uniform_int_distribution<int> frames(1, 40);
  const std::string places[] = {"BigSink", "OtherSink", "Away"};
  // Stops last from 1 to 40 frames, so the player can leave a sink in the middle of a payment. The
  // same place may be drawn twice in a row, which simply lengthens the stay.
  for (int move = 0; move < 60; ++move) {
    const std::string& place = places[pick(random)];
    if (place == "Away") {
      Find("Character").GetTransform().SetPosition({0, 0, -20});
    } else {
      Find("Character").GetTransform().SetPosition(Find(place).GetTransform().Position());
    }
    harness.Step(frames(random));
  }
  // Gives units still in flight time to land before both sides are counted.
  Away(3);

  auto received = [&](const std::string& sink) { return At<ResourceTriggerSink>(sink).AvailableAmount(); };
  const float left = start - Held("ore");
  // Without this, a walk that paid nothing would pass the comparison below as 0 equal to 0.
  EXPECT_GT(left, 0);
  EXPECT_FLOAT_EQ(left, received("BigSink") + received("OtherSink"));
  harness.ExpectNoErrors();
}

}  // namespace
