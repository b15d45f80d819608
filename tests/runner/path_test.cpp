// The path samples its nodes' stretches, straight or as Bezier curves through flagged nodes, spreads the samples
// evenly, answers which node is where, and raises connector nodes between blocks.
#include "runner/path/path.h"

#include <gtest/gtest.h>

#include "engine/scene/application.h"
#include "tests/runner/runner_fixture.h"

namespace RunnerTesting {
namespace {

using Engine::Vector3;

// Two nodes ten apart at resolution 10 give raw samples at x = 0, 1, ... 9; the end node itself is
// no sample. That leaves a length of 9 to spread over ten samples.
TEST_F(RunnerTest, AStraightStretchIsSampledWithoutItsEndAndSpreadEvenly) {
  auto& path = MakePath({{{0, 0, 0}, {10, 0, 0}}});
  path.CreatePath();
  // The step is 9 / 10 = 0.9. The last entry is not one more step (8.1) but the last raw sample,
  // 9, so the final gap is twice the others.
  const std::vector<float> expected{0, 0.9f, 1.8f, 2.7f, 3.6f, 4.5f, 5.4f, 6.3f, 7.2f, 9};
  ASSERT_EQ(path.Positions().size(), expected.size());
  ASSERT_EQ(path.Normals().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(path.Positions()[i].x, expected[i], 1e-4f) << i;
    EXPECT_EQ(path.Normals()[i], Vector3(0, 1, 0));
  }
  // The ratio is 1: ten samples a node.
  EXPECT_EQ(path.GetNode(0), path.Nodes()[0]);
  // Sample 5 of 10 already belongs to node 1, and 11 of 10 to a node 2 that does not exist: the
  // expectations fit an index divided by the samples per node and rounded up.
  EXPECT_EQ(path.GetNode(5), path.Nodes()[1]);
  EXPECT_FALSE(path.GetNode(11)) << "past the last node";
}

// At resolution 1 the only raw sample is the first node, so there is no length to spread over. Two
// positions for one raw sample make the ratio 2: index 2 is node 1, and index 3 (1.5, rounded up)
// is past the last node.
TEST_F(RunnerTest, OneSampleIsSpreadIntoTwoCopiesAndNodesAreFoundAtTheDoubledRatio) {
  auto& path = MakePath({{{2, 0, 0}, {3, 0, 0}}}, 1);
  path.CreatePath();
  ASSERT_EQ(path.Positions().size(), 2u);
  EXPECT_EQ(path.Positions()[0], Vector3(2, 0, 0));
  EXPECT_EQ(path.Positions()[1], Vector3(2, 0, 0));
  EXPECT_EQ(path.GetNode(2), path.Nodes()[1]);
  EXPECT_FALSE(path.GetNode(3));
}

TEST_F(RunnerTest, AFlaggedMiddleNodeCurvesTheStretchThroughItButAFlaggedLastNodeDoesNot) {
  auto& curved = MakePath({{{0, 0, 0}, {0, 4, 5}, {0, 0, 10}}});
  // NodeAt gathers the nodes itself, so the flag can be set before CreatePath samples them.
  NodeAt(curved, 1).isBezier = true;
  curved.CreatePath();
  float top = 0;
  for (const Vector3& point : curved.Positions()) {
    top = std::max(top, point.y);
    // On the parabola through the three nodes: y = 4 - 4 (z - 5)^2 / 25.
    // The spreading walks the chords between samples, a little inside the curve.
    EXPECT_NEAR(point.y, 4 - 4 * (point.z - 5) * (point.z - 5) / 25, 0.1f) << point.z;
  }
  // A quadratic curve that took the middle node as its plain control point would peak at y = 2.
  // Reaching 4 shows that the curve passes through the node.
  EXPECT_NEAR(top, 4, 0.1f) << "the curve reaches the middle node";

  // A last node has no node after it to curve towards, so its flag must leave both legs straight.
  auto& straight = MakePath({{{0, 0, 0}, {0, 4, 5}, {0, 0, 10}}});
  NodeAt(straight, 2).isBezier = true;
  straight.CreatePath();
  for (const Vector3& point : straight.Positions()) {
    // Each leg rises or falls 4 over 5 units, hence 0.8. At z = 2.5 the legs give y = 2 where the
    // parabola above would give 3, so a tolerance of 0.1 tells the two apart.
    const float expected = point.z <= 5 ? 0.8f * point.z : 0.8f * (10 - point.z);
    EXPECT_NEAR(point.y, expected, 0.1f) << point.z;
  }
}

TEST_F(RunnerTest, APathWithFewerThanTwoNodesHasNoPointsAndNoNodeBeforeAnyGeneration) {
  auto& path = MakePath({{{1, 2, 3}}});
  EXPECT_FALSE(path.GetNode(0)) << "before any generation";
  path.CreatePath();
  EXPECT_TRUE(path.Positions().empty());
  // Called directly with no samples at all, the spreading has to leave both lists empty.
  path.ApplyDistribute();
  EXPECT_TRUE(path.Normals().empty());
  EXPECT_FALSE(path.GetNode(0));
}

TEST_F(RunnerTest, CoincidentBoundaryNodesDoNotStallTheSpreading) {
  // The second and third nodes share z = 4, so the middle one of the three stretches has no length
  // and its ten samples coincide. The spreading has to step over these zero distances and still
  // keep an even step.
  auto& path = MakePath({{{0, 0, 0}, {0, 0, 4}}, {{0, 0, 4}, {0, 0, 8}}});
  path.CreatePath();
  ASSERT_EQ(path.Positions().size(), path.Normals().size());
  // This also keeps the loop and the call to back() below away from an empty list.
  ASSERT_GE(path.Positions().size(), 10u);
  // 30 samples over 7.6 units, ten of them on the boundary.
  for (std::size_t i = 1; i + 1 < path.Positions().size(); ++i) {
    // The loop leaves out the last gap, which ends on the last raw sample and need not equal the
    // step of about 0.253.
    EXPECT_NEAR(path.Positions()[i].z - path.Positions()[i - 1].z, 7.6f / 30, 1e-4f) << i;
  }
  // The last stretch starts at 4 and has samples 0.4 apart, so its tenth is at 4 + 9 * 0.4 = 7.6.
  EXPECT_EQ(path.Positions().back(), Vector3(0, 0, 7.6f));
}

TEST_F(RunnerTest, TheClosestAndTheNextNodeMoveOnOnlyAlongTheList) {
  auto& path = MakePath({{{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}});
  // Gathering alone is enough here: the closest and next lookups work on the node list and need no
  // samples.
  path.GetNodes();
  const auto& nodes = path.Nodes();
  EXPECT_EQ(path.GetClosestNode({0, 0, 4}, nodes[0]), nodes[0]);
  EXPECT_EQ(path.GetClosestNode({0, 0, 6}, nodes[0]), nodes[1]);
  EXPECT_EQ(path.GetClosestNode({0, 0, 5}, nodes[0]), nodes[0]) << "only when strictly closer";
  // The first node is exactly at this place, yet the answer does not go back to it.
  EXPECT_EQ(path.GetClosestNode({0, 0, 0}, nodes[2]), nodes[2]) << "the last node stays";
  EXPECT_EQ(path.GetNextNode(nodes[1]), nodes[2]);
  EXPECT_FALSE(path.GetNextNode(nodes[2]));

  // A node that the path never gathered is handed back unchanged, even though the position is
  // exactly that of the path's second node.
  Engine::SceneObject& stray = harness.Object("Stray");
  const Engine::Ref<Ostwick::PathCreator::NodeBase> outside(stray.AddComponent<Ostwick::PathCreator::NodeComplex>());
  EXPECT_EQ(path.GetClosestNode({0, 0, 10}, outside), outside);
  EXPECT_FALSE(path.GetNextNode(outside));
}

TEST_F(RunnerTest, InactiveNodesAndBlocksAreLeftOutOfThePath) {
  auto& path = MakePath({{{0, 0, 0}, {0, 0, 5}, {0, 0, 10}}, {{0, 0, 20}}, {{0, 0, 30}}});
  // Object names count from 1, so this is the node at z = 5. Switching off Block 2 takes its node
  // at z = 20 with it, which leaves z = 0, 10 and 30.
  path.GetSceneObject().Find("Block 1/Node 2")->SetActive(false);
  path.GetSceneObject().Find("Block 2")->SetActive(false);
  path.GetNodes();
  ASSERT_EQ(path.Nodes().size(), 3u);
  EXPECT_EQ(path.Nodes()[1]->Position(), Vector3(0, 0, 10));
  EXPECT_EQ(path.Blocks().size(), 2u);
}

TEST_F(RunnerTest, ConnectorNodesRaiseAnArcBetweenBlocksAndAreClearedAtOnce) {
  auto& path = MakePath({{{0, 0, 0}, {0, 0, 6}}, {{0, 1, 10}, {0, 1, 16}}});
  path.transitionHeight = 3;
  path.GetNodes();
  path.GenerateConnectorNodes();
  // Without the replacement, a second call would leave two connectors in the same gap.
  path.GenerateConnectorNodes();  // replaces the first ones
  ASSERT_EQ(path.CreatedNodes().size(), 1u);
  auto& connector = *path.CreatedNodes()[0];
  EXPECT_EQ(connector.GetSceneObject().Name(), "Node [Procedural]");
  EXPECT_TRUE(connector.isBezier);
  EXPECT_EQ(connector.GetSceneObject().Parent()->Name(), "Block 1");
  EXPECT_EQ(connector.GetSceneObject().SiblingIndex(), 2u) << "the block's last node";
  // Halfway between z = 6 and z = 10 is 8. The height is 3 above the y = 1 of the next block, not
  // above the midpoint of 0.5.
  EXPECT_EQ(connector.Position(), Vector3(0, 4, 8));

  path.CreatePath();
  // Four placed nodes and the connector: creating the path takes in nodes raised after the earlier
  // gathering.
  ASSERT_EQ(path.Nodes().size(), 5u);
  float top = 0;
  for (const Vector3& point : path.Positions()) top = std::max(top, point.y);
  EXPECT_NEAR(top, 4, 0.1f) << "the stretch between the blocks hops over the connector";

  // Again, now that the gathered nodes hold the first connector: it goes, and one new one takes its place.
  path.GenerateConnectorNodes();
  ASSERT_EQ(path.CreatedNodes().size(), 1u);
  EXPECT_EQ(path.CreatedNodes()[0]->Position(), Vector3(0, 4, 8));
  path.CreatePath();
  EXPECT_EQ(path.Nodes().size(), 5u);

  // The reference turns empty when its object is destroyed. No frame is stepped before it is
  // checked, so the clearing cannot be put off to the end of a frame.
  const Engine::Ref<Engine::SceneObject> held(path.CreatedNodes()[0]->GetSceneObject());
  path.ClearCreatedNodes();
  EXPECT_FALSE(held);
  EXPECT_TRUE(path.CreatedNodes().empty());
  path.ClearCreatedNodes();
  harness.ExpectNoErrors();
}

}  // namespace
}  // namespace RunnerTesting
