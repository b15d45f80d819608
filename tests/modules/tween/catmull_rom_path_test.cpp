/*
 * Checks the curve that a path builds from a start and a list of points. Build must run first; At
 * then maps a fraction of the way, from 0 to 1, to a position, and Length gives the distance
 * covered.
 */
#include "modules/tween/catmull_rom_path.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Vector3;
using Tweening::CatmullRomPath;

// Tries 20001 evenly spaced fractions and keeps the smallest distance. The result can be slightly
// too large but never too small.
float Nearest(const CatmullRomPath& path, const Vector3& point) {
  float nearest = 1e9f;
  for (int i = 0; i <= 20000; ++i)
    nearest = std::min(nearest, Engine::Math::Distance(path.At(static_cast<float>(i) / 20000.0f), point));
  return nearest;
}

TEST(CatmullRomPath, RunsFromTheStartThroughEveryPointToTheLast) {
  const Vector3 start(0, 0, 0);
  const std::vector<Vector3> points{{2, 2, 0}, {4, 0, 1}, {6, 1, -1}};
  CatmullRomPath path;
  path.Build(start, points, 10);

  EXPECT_EQ(path.At(0), start);
  EXPECT_EQ(path.At(1), points.back());
  for (const Vector3& point : points) EXPECT_LT(Nearest(path, point), 1e-3f);
  // A smooth curve is longer than the straight line between its ends.
  EXPECT_GT(path.Length(), Engine::Math::Distance(start, points.back()));
}

TEST(CatmullRomPath, TravelsAtAnEvenSpeed) {
  CatmullRomPath path;
  path.Build(Vector3(0), std::vector<Vector3>{{1, 3, 0}, {8, 0, 0}}, 10);
  for (int i = 1; i <= 100; ++i) {
    const float step =
        Engine::Math::Distance(path.At(static_cast<float>(i - 1) / 100.0f), path.At(static_cast<float>(i) / 100.0f));
    // The two stretches measure about 3.2 and 7.6 in a straight line, so giving each half of the
    // range would make the steps uneven.
    EXPECT_NEAR(step, path.Length() / 100, path.Length() * 1e-3f) << i;
  }
}

TEST(CatmullRomPath, APointOnTheStartIsHarmless) {
  CatmullRomPath path;
  // The first point equals the start, so the first stretch has no length. All the travel is from x
  // = 1 to x = 3, with 2 at half way.
  path.Build(Vector3(1, 1, 1), std::vector<Vector3>{{1, 1, 1}, {3, 1, 1}}, 10);
  EXPECT_EQ(path.At(0), Vector3(1, 1, 1));
  EXPECT_EQ(path.At(1), Vector3(3, 1, 1));
  for (int i = 1; i <= 100; ++i) EXPECT_GT(path.At(i / 100.0f).x, path.At((i - 1) / 100.0f).x) << i;  // no loop back
  EXPECT_NEAR(path.At(0.5f).x, 2.0f, 1e-5f);
}

}  // namespace
