// Units flown by the flight assets over real frames: when a chase lands, how a fixed-point flight progresses along
// each curve, the bursts and arcs, and what happens when the target or the unit goes first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arcade_idle/move_animations/move_dynamic_base.h"
#include "arcade_idle/move_animations/move_dynamic_spread.h"
#include "arcade_idle/move_animations/move_static_base.h"
#include "arcade_idle/move_animations/move_static_curve.h"
#include "arcade_idle/register_types.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/temp_folder.h"

namespace {

using ArcadeIdle::MoveAnimations::MoveDynamicBase;
using ArcadeIdle::MoveAnimations::MoveDynamicSpread;
using ArcadeIdle::MoveAnimations::MoveStaticBase;
using ArcadeIdle::MoveAnimations::MoveStaticCurve;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

/// A running Application on the flight assets of this folder, at a chosen frame rate.
class Flights {
 public:
  // Types are registered before any asset is loaded. The first step goes straight to the
  // application rather than through Step(), so frame stays 0 and the first step a test takes is
  // frame 1.
  explicit Flights(double frameTime = 1.0 / 60.0) {
    Engine::ApplicationOptions options;
    options.dataFolder = data.Path();
    options.assetsFolder = std::filesystem::path(__FILE__).parent_path() / "fixtures";
    // A fixed seed makes the random bursts and arcs come out the same in each run, so a failure
    // can be repeated.
    options.seed = 3;
    options.fixedFrameTime = frameTime;
    options.echoLog = false;
    options.keepLog = true;
    app = std::make_unique<Engine::Application>(std::move(options));
    ArcadeIdle::RegisterTypes(app->Types());
    scene = &app->Scenes().CreateScene("test");
    app->Step();  // the first frame of a run has no time behind it
  }

  template <typename T>
  const T& Asset(const std::string& name) {
    return *app->GetAssets().Load<T>("data/" + name);
  }
  SceneObject& Object(const std::string& name, const Vector3& position = {0, 0, 0}) {
    SceneObject& object = scene->CreateObject(name);
    object.GetTransform().SetPosition(position);
    return object;
  }
  /// Counts landings and remembers the frame of the first, and where unit was then.
  std::function<void()> Landing(const Ref<SceneObject>& unit = {}) {
    // The callback captures this, so it must not run after the Flights object is gone. It holds
    // its own copy of the Ref, which is tested at landing because a Ref turns false once its
    // object is destroyed.
    return [this, unit] {
      ++landings;
      // The first landing stays in landedOn, while landedAt is overwritten by each later one. The
      // position has to be taken here: once a dynamic flight has destroyed its unit, there is no
      // transform left to ask.
      if (!landedOn) landedOn = frame;
      if (unit) landedAt = unit->GetTransform().Position();
    };
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // Counted before the application steps, so a callback that runs during the step sees the
      // number of its own frame. A landing inside DoAnimation, before any step, would record 0.
      ++frame;
      app->Step();
    }
  }
  int Errors() const { return app->GetLog().Count(Engine::LogLevel::Error); }

  // Declared before app because members are destroyed in reverse order: the application goes
  // first, and the folder it uses for its data goes after it.
  Testing::TempFolder data;
  std::unique_ptr<Engine::Application> app;
  // Not owned here: it points at the scene the application created and is valid for as long as app
  // is.
  Engine::Scene* scene = nullptr;
  int frame = 0;
  int landings = 0;
  std::optional<int> landedOn;
  std::optional<Vector3> landedAt;
};

TEST(DynamicFlight, AChaseLandsOnTheFrameAfterItComesWithinReach) {
  const struct {
    double frameTime;
    float distance;
    // At 20 units a second a 60 fps frame covers 1/3 unit, so 10 units take 30 frames and the
    // landing comes on the 31st. At 0.05 s a frame covers 1 unit: 10 frames, then the 11th. A
    // distance of 0.3 is less than one step: 1 frame, then the 2nd.
    int landingFrame;
  } cases[] = {{1.0 / 60, 10, 31}, {0.05, 10, 11}, {1.0 / 60, 0.3f, 2}};
  for (const auto& c : cases) {
    Flights flights(c.frameTime);
    SceneObject& target = flights.Object("Target", {c.distance, 0, 0});
    // Starts away from the source, so that the check before the first step proves that DoAnimation
    // itself moves the unit there.
    Ref<SceneObject> unit(flights.Object("Unit", {-3, 4, 0}));
    flights.Asset<MoveDynamicBase>("Chase").DoAnimation({0, 0, 0}, target.GetTransform(), {0, 0, 0}, *unit,
                                                        flights.Landing());
    EXPECT_EQ(unit->GetTransform().Position(), Vector3(0, 0, 0)) << "placed at the source";
    std::vector<float> path;
    // The cap on frames ends the loop if the unit never lands, so that a broken flight fails the
    // checks below instead of hanging the run.
    while (unit && flights.frame < 60) {
      flights.Step();
      if (unit) path.push_back(unit->GetTransform().Position().x);
    }
    EXPECT_EQ(flights.landedOn, c.landingFrame) << c.distance << " units at " << 1 / c.frameTime << " fps";
    EXPECT_EQ(flights.landings, 1);
    EXPECT_FALSE(unit) << "destroyed on landing";
    EXPECT_TRUE(std::is_sorted(path.begin(), path.end())) << "never turns back";
    // Dereferencing the maximum needs a path that is not empty. Even the shortest case has an
    // entry, since it lands on frame 2 and the position after frame 1 is recorded.
    EXPECT_LE(*std::max_element(path.begin(), path.end()), c.distance) << "never passes its goal";
  }
}

TEST(DynamicFlight, AChaseFollowsItsTargetAndLandsOnlyOnceItCatchesUp) {
  Flights flights;
  SceneObject& target = flights.Object("Target", {2, 0, 0});
  Ref<SceneObject> unit(flights.Object("Unit"));
  flights.Asset<MoveDynamicBase>("Chase").DoAnimation({0, 0, 0}, target.GetTransform(), {0, 1, 0}, *unit,
                                                      flights.Landing(unit));
  // The target gains 1/2 - 1/3 = 1/6 unit a frame, so the gap of about 2 grows to about 12 in 60
  // frames. Once the target stands still, the unit needs some 36 frames to close it, far below the
  // cap of 600.
  for (int i = 0; i < 60; ++i) {  // away at 30 units a second, faster than the unit's 20
    target.GetTransform().Translate({0.5f, 0, 0});
    flights.Step();
  }
  EXPECT_EQ(flights.landings, 0);
  while (unit && flights.frame < 600) flights.Step();
  EXPECT_EQ(flights.landings, 1);
  // The third argument of DoAnimation is an offset from the target, so the goal is 1 above its
  // position. The bound is just under the 1/3 unit that the chase covers in a frame.
  EXPECT_LT(glm::length(*flights.landedAt - (target.GetTransform().Position() + Vector3(0, 1, 0))), 0.32f);
}

TEST(DynamicFlight, AFixedPointFlightRisesAlongItsCurve) {
  // 12 units at 20 units a second: 0.6 s, 36 frames; a quarter of the time is 9 frames.
  const struct {
    const char* curve;
    // The shares fit a power of 1.5. EaseIn: 0.25^1.5 = 0.125 and 0.5^1.5 = 0.353553. EaseOut
    // mirrors it: 1 - 0.75^1.5 = 0.350481. EaseInOut at a quarter is half of an EaseIn at its
    // middle: 0.353553 / 2 = 0.176777.
    float atQuarter;
    float atHalf;
  } cases[] = {
      {"Linear", 0.25f, 0.5f},
      {"EaseIn", 0.125f, 0.353553f},
      {"EaseOut", 0.350481f, 0.646447f},
      {"EaseInOut", 0.176777f, 0.5f},
  };
  for (const auto& c : cases) {
    Flights flights;
    Ref<SceneObject> unit(flights.Object("Unit"));
    flights.Asset<MoveDynamicBase>(c.curve).DoAnimation({0, 0, 0}, {12, 0, 0}, *unit, flights.Landing());
    EXPECT_EQ(unit->GetTransform().Position(), Vector3(0, 0, 0)) << c.curve;
    flights.Step(9);
    EXPECT_NEAR(unit->GetTransform().Position().x, 12 * c.atQuarter, 1e-3) << c.curve;
    flights.Step(9);
    EXPECT_NEAR(unit->GetTransform().Position().x, 12 * c.atHalf, 1e-3) << c.curve;
    while (unit && flights.frame < 60) flights.Step();
    ASSERT_TRUE(flights.landedOn) << c.curve;
    // The flight time falls exactly on a frame boundary, so rounding may move the landing one
    // frame either way.
    EXPECT_NEAR(*flights.landedOn, 36, 1) << c.curve;
    EXPECT_FALSE(unit) << c.curve;
  }
}

TEST(DynamicFlight, AFixedPointFlightWithNowhereToGoLandsAtOnce) {
  Flights flights;
  Ref<SceneObject> unit(flights.Object("Unit"));
  // Source and goal coincide, so the distance to cover is 0. The callback has to run inside
  // DoAnimation, as the next check comes before any step; the unit itself is expected gone only
  // after the following frame.
  flights.Asset<MoveDynamicBase>("Linear").DoAnimation({1, 2, 3}, {1, 2, 3}, *unit, flights.Landing());
  EXPECT_EQ(flights.landings, 1);
  flights.Step();
  EXPECT_FALSE(unit);
}

TEST(DynamicFlight, ASpreadChaseBurstsAroundTheSourceFromWhereTheUnitIsThenLands) {
  Flights flights;
  SceneObject& target = flights.Object("Target", {10, 0, 0});
  Ref<SceneObject> unit(flights.Object("Unit", {5, 5, 5}));
  flights.Asset<MoveDynamicSpread>("Spread").DoAnimation({0, 0, 0}, target.GetTransform(), {0, 0, 0}, *unit,
                                                         flights.Landing());
  EXPECT_EQ(unit->GetTransform().Position(), Vector3(5, 5, 5)) << "not moved to the source";
  flights.Step(30);  // the burst's 0.5 s
  // The burst point lies within 0.5 of a centre 1 above the source, here (0, 1, 0); the extra 1e-4
  // is for rounding. Reaching it must not count as a landing.
  EXPECT_LE(glm::length(unit->GetTransform().Position() - Vector3(0, 1, 0)), 0.5f + 1e-4f);
  EXPECT_EQ(flights.landings, 0);
  while (unit && flights.frame < 300) flights.Step();
  EXPECT_EQ(flights.landings, 1);
  EXPECT_FALSE(unit);
}

TEST(DynamicFlight, ASpreadFlightToAPointStartsAtTheBurstAndTakesTheSpreadTime) {
  Flights flights;
  Ref<SceneObject> unit(flights.Object("Unit", {5, 5, 5}));
  // Unlike the chase, this overload moves the unit to its burst point at once. The distance of 40
  // is chosen to tell a fixed time from a fixed speed: at 20 units a second it would take 120
  // frames instead of 30.
  flights.Asset<MoveDynamicSpread>("Spread").DoAnimation({0, 0, 0}, {0, 0, 40}, *unit, flights.Landing(unit));
  EXPECT_LE(glm::length(unit->GetTransform().Position() - Vector3(0, 1, 0)), 0.5f + 1e-4f) << "at the burst";
  while (unit && flights.frame < 300) flights.Step();
  ASSERT_TRUE(flights.landedOn);
  EXPECT_NEAR(*flights.landedOn, 30, 1) << "0.5 s, whatever the distance";
  EXPECT_LT(glm::length(*flights.landedAt - Vector3(0, 0, 40)), 1e-4f);
}

TEST(DynamicFlight, AUnitWhoseTargetGoesIsDestroyedWithoutACallBack) {
  const std::function<void(Flights&, SceneObject&, SceneObject&)> flights[] = {
      [](Flights& f, SceneObject& target, SceneObject& unit) {
        f.Asset<MoveDynamicBase>("Chase").DoAnimation({0, 0, 0}, target.GetTransform(), {0, 0, 0}, unit, f.Landing());
      },
      [](Flights& f, SceneObject& target, SceneObject& unit) {
        f.Asset<MoveDynamicSpread>("Spread").DoAnimation({0, 0, 0}, target.GetTransform(), {0, 0, 0}, unit,
                                                         f.Landing());
      },
  };
  for (const auto& fly : flights) {
    for (const int goneAfter : {5, 40}) {  // the spread is still bursting after 5 frames, chasing after 40
      Flights f;
      // Far enough that the plain chase, which needs 90 frames for 30 units, is still under way
      // when the target goes after 40.
      Ref<SceneObject> target(f.Object("Target", {30, 0, 0}));
      Ref<SceneObject> unit(f.Object("Unit"));
      fly(f, *target, *unit);
      f.Step(goneAfter);
      f.app->Destroy(*target);
      f.Step(40);
      EXPECT_FALSE(unit) << goneAfter;
      EXPECT_EQ(f.landings, 0) << goneAfter;
      EXPECT_EQ(f.Errors(), 0);
    }
  }
}

TEST(Flight, AUnitDestroyedOnTheWayNeverLands) {
  // All four starters share one signature so that a single loop can run them; the one that flies
  // to a fixed point leaves its target unused.
  const std::function<void(Flights&, SceneObject&, SceneObject&)> flights[] = {
      [](Flights& f, SceneObject& target, SceneObject& unit) {
        f.Asset<MoveDynamicBase>("Chase").DoAnimation({0, 0, 0}, target.GetTransform(), {0, 0, 0}, unit, f.Landing());
      },
      [](Flights& f, SceneObject&, SceneObject& unit) {
        f.Asset<MoveDynamicBase>("EaseOut").DoAnimation({0, 0, 0}, {30, 0, 0}, unit, f.Landing());
      },
      [](Flights& f, SceneObject& target, SceneObject& unit) {
        f.Asset<MoveStaticBase>("Straight").DoAnimation({0, 0, 0}, target.GetTransform(), unit, f.Landing());
      },
      [](Flights& f, SceneObject& target, SceneObject& unit) {
        f.Asset<MoveStaticCurve>("Curve").DoAnimation({0, 0, 0}, target.GetTransform(), unit, f.Landing());
      },
  };
  for (const auto& fly : flights) {
    Flights f;
    SceneObject& target = f.Object("Target", {30, 0, 0});
    fly(f, target, f.Object("Unit"));
    // Five frames leave each flight unfinished: the dynamic ones need about 90 for 30 units, the
    // static ones about a second.
    f.Step(5);
    f.app->Destroy(*f.scene->Find("Unit"));
    // Longer than any of these flights would have lasted, so a landing that was still pending
    // would show up in the count.
    f.Step(120);
    EXPECT_EQ(f.landings, 0);
    EXPECT_EQ(f.Errors(), 0);
  }
}

TEST(StaticFlight, GoesWhereTheTargetWasAndLeavesTheUnitToTheCaller) {
  Flights flights;
  SceneObject& target = flights.Object("Target", {4, 0, 0});
  Ref<SceneObject> unit(flights.Object("Unit", {9, 9, 9}));
  flights.Asset<MoveStaticBase>("Straight").DoAnimation({0, 1, 0}, target.GetTransform(), *unit, flights.Landing());
  EXPECT_EQ(unit->GetTransform().Position(), Vector3(0, 1, 0));
  flights.Step(2);
  // Moved while the flight is under way. The unit must still end at (4, 0, 0), which shows that
  // the goal is read once at the start, whereas a dynamic chase reads it again as it goes.
  target.GetTransform().SetPosition({10, 0, 0});
  flights.Step(70);
  EXPECT_EQ(flights.landings, 1);
  EXPECT_NEAR(*flights.landedOn, 60, 1) << "one second";
  ASSERT_TRUE(unit) << "not destroyed";
  EXPECT_LT(glm::length(unit->GetTransform().Position() - Vector3(4, 0, 0)), 1e-4f);
}

TEST(StaticFlight, ACurvedFlightArcsThroughARandomPointAboveTheMiddle) {
  Flights flights;
  SceneObject& target = flights.Object("Target", {4, 0, 0});
  std::vector<Ref<SceneObject>> units;
  // Each flight draws its own arc, so a dozen of them check the bounds on several random points
  // instead of one.
  for (int i = 0; i < 12; ++i) {
    units.emplace_back(flights.Object("Unit"));
    flights.Asset<MoveStaticCurve>("Curve").DoAnimation({0, 0, 0}, target.GetTransform(), *units.back(),
                                                        flights.Landing());
  }
  // Starting below the ground lets the first position, at a height of 0 or more, replace the
  // initial value, so the x of highest is taken from the path as well.
  std::vector<Vector3> highest(units.size(), Vector3(0, -1, 0));
  float furthestFromPlane = 0;
  for (int frame = 0; frame < 70; ++frame) {
    flights.Step();
    for (std::size_t i = 0; i < units.size(); ++i) {
      const Vector3 position = units[i]->GetTransform().Position();
      if (position.y > highest[i].y) highest[i] = position;
      furthestFromPlane = std::max(furthestFromPlane, std::abs(position.z));
    }
  }
  EXPECT_EQ(flights.landings, 12);
  for (std::size_t i = 0; i < units.size(); ++i) {
    EXPECT_GE(highest[i].y, 1.8f - 1e-3f) << i;
    EXPECT_LE(highest[i].y, 2.05f) << i;
    // The middle between (0, 0, 0) and (4, 0, 0) is x = 2, and the peak may lie to either side of
    // it. The units can still be read here because a static flight does not destroy them.
    EXPECT_LE(std::abs(highest[i].x - 2), 0.55f) << i;
    EXPECT_LT(glm::length(units[i]->GetTransform().Position() - Vector3(4, 0, 0)), 1e-4f) << i;
  }
  EXPECT_LT(furthestFromPlane, 1e-4f) << "the arc's offsets are in x and y only";
}

}  // namespace
