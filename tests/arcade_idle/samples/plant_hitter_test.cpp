// The sample's plant hitter on real contacts: a player standing by a plant hits it at the hitter's rate, the first
// hit at once, until the plant is spent; away from plants it does nothing.
#include "arcade_idle/samples/plant_hitter.h"

#include <gtest/gtest.h>

#include "arcade_idle/player/player_sensor_resource.h"
#include "tests/arcade_idle/resource/growable_fixture.h"

namespace GrowableTesting {
namespace {

using ArcadeIdle::Samples::PlantHitter;

class PlantHitterTest : public GrowableTest {
 protected:
  PlantHitterTest() {
    GiveBody();
    MoveTo({-5, 0, 0});
    auto& sensor = Player().AddComponent<ArcadeIdle::Player::PlayerSensorResource>();
    hitter = &Player().AddComponent<PlantHitter>();
    hitter->sensor = &sensor;
    hitter->onHit.Add([this](ResourceGrowable&) { ++hitCount; });
  }

  PlantHitter* hitter = nullptr;
  int hitCount = 0;
};

TEST_F(PlantHitterTest, ItHitsANearbyPlantAtItsRateFromTheFirstFrameInReach) {
  struct Case {
    float hitsPerSecond;
    int hits;
  };
  // 1.25 seconds by the plant; the plant takes four hits of one unit.
  for (const Case& test : {Case{1.8f, 3}, Case{1, 2}}) {
    SCOPED_TRACE(test.hitsPerSecond);
    hitCount = 0;
    hitter->hitsPerSecond = test.hitsPerSecond;
    const float before = Held();
    ResourceGrowable& plant = Plant();
    harness.StepSeconds(0.5f);
    EXPECT_EQ(hitCount, 0) << "nothing within reach";
    MoveTo({0, 0, 0});
    harness.StepSeconds(1.25f);
    EXPECT_EQ(hitCount, test.hits);
    MoveTo({-5, 0, 0});
    harness.StepSeconds(1.5f);
    EXPECT_EQ(hitCount, test.hits) << "no hits once away";
    EXPECT_FLOAT_EQ(Held() - before, static_cast<float>(test.hits)) << "each hit paid one unit to the player";
    App().Destroy(plant.GetSceneObject());
    harness.Step();
  }
  harness.ExpectNoErrors();
}

TEST_F(PlantHitterTest, ASpentPlantIsNoLongerHit) {
  Plant();
  MoveTo({0, 0, 0});
  harness.StepSeconds(4);
  EXPECT_EQ(hitCount, 4) << "four hits spend the plant, which then leaves the sensor's list";
  EXPECT_FLOAT_EQ(Held(), 4);
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace GrowableTesting
