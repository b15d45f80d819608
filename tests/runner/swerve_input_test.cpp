// Swerve input turns scripted pointer moves into a move factor in reference pixels; the sideways mover follows it
// within its lane while a run goes on, and the debug starter starts one run.
#include "runner/input/swerve_input.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/application.h"
#include "modules/injection/container.h"
#include "modules/injection/injector.h"
#include "runner/input/debug_start_run.h"
#include "runner/input/swerve_input_movement.h"
#include "runner/installers/runner_installer.h"
#include "runner/register_types.h"
#include "runner/signals/runner_signals.h"
#include "tests/support/harness.h"

namespace {

using Engine::PointerAction;
using Ostwick::Runner::RunnerSignals;
using Ostwick::Runner::SwerveInput;
using Ostwick::Runner::SwerveInputMovement;

/// The host game's part: a signal bus for the run signals to be declared on.
class BusInstaller final : public Injection::AssetInstaller {
 public:
  void InstallBindings(Injection::Container& container) override { container.InstallSignalBus(); }
};

/// Counts the run starts it hears.
class StartCounter final : public Engine::Object {
 public:
  void OnStart() { ++starts; }
  int starts = 0;
};

class SwerveInputTest : public ::testing::Test {
 protected:
  // By the time the body runs, all members exist, including the two installers and the harness
  // that Compose uses.
  SwerveInputTest() { Compose(); }

  /// A new run of the application, composed as a host game would.
  void Restart() {
    // The restart brings a new application, so its types and installers have to be set again. The
    // installer objects belong to the fixture and serve every run.
    harness.Restart();
    Compose();
  }
  void Compose() {
    Ostwick::Runner::RegisterTypes(App().Types());
    // The bus installer stands first, because the runner's installer declares its signals on that
    // bus.
    Injector().SetProjectInstallers(
        {Engine::Ref<Injection::AssetInstaller>(*bus), Engine::Ref<Injection::AssetInstaller>(*runner)});
  }

  Engine::Application& App() { return harness.App(); }
  Injection::Injector& Injector() { return App().Service<Injection::Injector>(); }
  Injection::Container& Project() { return Injector().ProjectContainer(); }
  SwerveInput& Input() { return *Project().Resolve<SwerveInput>(); }
  Injection::SignalBus& Bus() { return *Project().Resolve<Injection::SignalBus>(); }

  /// One pointer event, then the frame that reads it.
  void Pointer(PointerAction action, float x, float y) {
    App().GetPointer().Push({action, {x, y}});
    harness.Step();
  }

  // Declared before the harness, so both installers are destroyed after the application that holds
  // references to them.
  std::unique_ptr<BusInstaller> bus = std::make_unique<BusInstaller>();
  std::unique_ptr<Ostwick::Runner::RunnerInstaller> runner = std::make_unique<Ostwick::Runner::RunnerInstaller>();
  Testing::Harness harness;
};

TEST_F(SwerveInputTest, TheFactorIsTheFingersMoveOverTheLastFrameInReferencePixels) {
  struct Case {
    Engine::Vector2 screen;
    Engine::Vector2 move;  ///< Screen pixels in one frame.
    Engine::Vector2 factor;
  };
  // Each axis is scaled by itself to a screen of 1080 x 1920: 20 pixels on a width of 2160 give 20
  // * 1080 / 2160 = 10, and 40 on a height of 3840 give 20. On a smaller screen the factor grows:
  // -3 on a width of 540 gives -6.
  const Case cases[] = {
      {{1080, 1920}, {10, 0}, {10, 0}},   {{2160, 1920}, {20, 0}, {10, 0}}, {{2160, 1920}, {10, 0}, {5, 0}},
      {{1080, 3840}, {-6, 40}, {-6, 20}}, {{540, 960}, {-3, -3}, {-6, -6}},
  };
  for (const auto& [screen, move, factor] : cases) {
    // The input reads the screen when it is made, so each size needs a new application with an
    // input not yet resolved.
    Restart();
    App().GetPointer().SetScreenSize(screen);
    Input();  // made, and its densities read, on this screen
    Pointer(PointerAction::Down, 300, 400);
    EXPECT_EQ(Input().MoveFactor(), Engine::Vector2(0, 0)) << "nothing on the press frame";
    Pointer(PointerAction::Move, 300 + move.x, 400 + move.y);
    EXPECT_FLOAT_EQ(Input().MoveFactor().x, factor.x) << screen.x;
    EXPECT_FLOAT_EQ(Input().MoveFactor().y, factor.y) << screen.y;
  }
}

TEST_F(SwerveInputTest, AHeldStillFingerGivesZeroAndTheReleaseZeroesTheFactorUntilTheNextMove) {
  int starts = 0;
  int ends = 0;
  Input().slideStartEvent.Add([&] { ++starts; });
  Input().slideEndEvent.Add([&] { ++ends; });

  Pointer(PointerAction::Down, 100, 100);
  Pointer(PointerAction::Move, 130, 100);
  EXPECT_FLOAT_EQ(Input().MoveFactor().x, 30);
  harness.Step();
  EXPECT_EQ(Input().MoveFactor(), Engine::Vector2(0, 0)) << "held still";
  // The factor is measured from the last frame at x = 130, giving -20. Measured from the press at
  // 100 it would be +10.
  Pointer(PointerAction::Move, 110, 100);
  EXPECT_FLOAT_EQ(Input().MoveFactor().x, -20);
  Pointer(PointerAction::Up, 110, 100);
  EXPECT_EQ(Input().MoveFactor(), Engine::Vector2(0, 0)) << "released";
  harness.Step(3);
  EXPECT_EQ(Input().MoveFactor(), Engine::Vector2(0, 0));
  // The finger lands 390 pixels from where it was lifted; that jump must not count as a move.
  Pointer(PointerAction::Down, 500, 500);
  EXPECT_EQ(Input().MoveFactor(), Engine::Vector2(0, 0)) << "a new press is measured from itself";
  Pointer(PointerAction::Move, 505, 500);
  EXPECT_FLOAT_EQ(Input().MoveFactor().x, 5);
  // The second press is never released, so there are two starts but one end.
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(ends, 1);
  harness.ExpectNoErrors();
}

// The input listens from the moment it is made, without a start signal. A stop freezes the factor
// at its last value instead of zeroing it, so whoever reads it after a stop must check for the run
// itself.
TEST_F(SwerveInputTest, AStoppedRunKeepsTheLastFactorAndAStartReadsTheScreenAgain) {
  Input();
  Pointer(PointerAction::Down, 100, 100);
  Pointer(PointerAction::Move, 112, 100);
  Bus().Fire(RunnerSignals::StopRunSignal{});
  Pointer(PointerAction::Move, 200, 100);
  Pointer(PointerAction::Up, 200, 100);
  EXPECT_FLOAT_EQ(Input().MoveFactor().x, 12) << "input is off: nothing changes";

  // The new size takes effect with the start signal below: 12 * 1080 / 2160 = 6.
  App().GetPointer().SetScreenSize({2160, 3840});
  Bus().Fire(RunnerSignals::StartRunSignal{});
  Pointer(PointerAction::Down, 100, 100);
  Pointer(PointerAction::Move, 112, 100);
  EXPECT_FLOAT_EQ(Input().MoveFactor().x, 6) << "on the wider screen";
}

// Each axis is judged alone. A move of 4 in x only equals the tolerance and gives 0, while -5 in y
// passes it and counts in full, with nothing subtracted.
TEST_F(SwerveInputTest, TheToleranceZeroesAnAxisThatDoesNotMovePastIt) {
  Input().slideTolerance = 4;
  Pointer(PointerAction::Down, 100, 100);
  Pointer(PointerAction::Move, 104, 95);
  EXPECT_EQ(Input().MoveFactor(), Engine::Vector2(0, -5)) << "exactly the tolerance does not count";
}

TEST_F(SwerveInputTest, TheMoverFollowsOnlyDuringARunAtBoundedSpeedWithinItsLane) {
  Engine::SceneObject& lane = harness.Object("Lane");
  auto& mover = lane.AddComponent<SwerveInputMovement>();
  mover.target = Engine::Ref<Engine::SceneObject>(lane);
  const float frame = 1.0f / 60;

  // The input already gives a factor of 100 here, so the lane stays at 0 only because the mover
  // waits for the start signal.
  Pointer(PointerAction::Down, 100, 100);
  Pointer(PointerAction::Move, 200, 100);
  EXPECT_FLOAT_EQ(lane.GetTransform().LocalPosition().x, 0) << "idle before the run starts";

  Bus().Fire(RunnerSignals::StartRunSignal{});
  Pointer(PointerAction::Move, 300, 100);  // factor 100, times strength 2, bounded to 50
  // 100 * 2 = 200 is cut to 50 units a second, which is about 0.83 in a frame of 1/60 second.
  EXPECT_NEAR(mover.SideMove(), 50 * frame, 1e-5f);
  EXPECT_NEAR(lane.GetTransform().LocalPosition().x, 50 * frame, 1e-5f);

  // At about 0.83 a frame the edge at 2 is reached in the third frame of the run. The remaining
  // moves keep pushing against it.
  for (int i = 0; i < 200; ++i) Pointer(PointerAction::Move, 400.0f + 100.0f * static_cast<float>(i), 100);
  EXPECT_FLOAT_EQ(lane.GetTransform().LocalPosition().x, 2) << "never past the lane's edge";
  // The side move is what was really travelled, so at the edge it is 0 although the finger still
  // moves.
  EXPECT_FLOAT_EQ(mover.SideMove(), 0);

  Bus().Fire(RunnerSignals::BonusReachedSignal{});
  // After the first event these moves go left, away from the edge, so a mover still running would
  // leave x = 2.
  for (int i = 0; i < 10; ++i) Pointer(PointerAction::Move, 30000.0f - 100.0f * static_cast<float>(i), 100);
  EXPECT_FLOAT_EQ(lane.GetTransform().LocalPosition().x, 2) << "stopped at the bonus";

  Bus().Fire(RunnerSignals::StartRunSignal{});
  // The finger was last at 29100, so this is another 100 to the left, now with the run on again.
  Pointer(PointerAction::Move, 29000, 100);
  EXPECT_LT(lane.GetTransform().LocalPosition().x, 2) << "a new start moves it again";
  harness.ExpectNoErrors();
}

TEST_F(SwerveInputTest, TheDebugStarterStartsOneRunHoweverOftenThePointerIsPressed) {
  StartCounter counter;
  // Subscribed before the starter exists, so no start can go unheard.
  Bus().Subscribe<RunnerSignals::StartRunSignal>(&counter, &StartCounter::OnStart);
  harness.Object("Starter").AddComponent<Ostwick::Runner::Debug_StartRun>();

  // Frames without a press must not start the run.
  harness.Step(2);
  EXPECT_EQ(counter.starts, 0);
  for (int i = 0; i < 3; ++i) {
    Pointer(PointerAction::Down, 10, 10);
    Pointer(PointerAction::Up, 10, 10);
  }
  EXPECT_EQ(counter.starts, 1);
  harness.ExpectNoErrors();
}

}  // namespace
