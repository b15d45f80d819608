// Searches over a small waypoint graph in a real scene: the squared-distance costs choose the route, ends snap to
// their nearest nodes, closed waypoints are never entered, and a target that cannot be reached gives no path.
#include "arcade_idle/pathfinding/pathfinding.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arcade_idle/register_types.h"
#include "tests/support/harness.h"

namespace {

using ArcadeIdle::Pathfinding::Node;
using ArcadeIdle::Pathfinding::Pathfinding;
using Engine::Vector3;

class PathfindingTest : public ::testing::Test {
 protected:
  PathfindingTest() { ArcadeIdle::RegisterTypes(harness.App().Types()); }

  /// A walkable node below the graph object.
  Node& AddNode(const std::string& name, const Vector3& position) {
    Engine::SceneObject& object = harness.Object(name, &graph);
    object.GetTransform().SetPosition(position);
    Node& node = object.AddComponent<Node>();
    node.walkable = true;
    nodes[name] = &node;
    return node;
  }
  void Link(const std::string& from, const std::string& to) { nodes.at(from)->AddNeighbor(*nodes.at(to)); }
  /// The search component, made once the nodes are in place, and the scene started.
  Pathfinding& Search() {
    Pathfinding& search = graph.AddComponent<Pathfinding>();
    harness.Step();
    return search;
  }
  Vector3 At(const std::string& name) const { return nodes.at(name)->GetTransform().Position(); }

  Testing::Harness harness;
  Engine::SceneObject& graph = harness.Object("Graph");
  std::map<std::string, Node*> nodes;
};

TEST_F(PathfindingTest, TwoShortHopsBeatOneLongHopAndCostsStartAtTheStart) {
  AddNode("Before", {-3, 0, 0});
  AddNode("Start", {0, 0, 0});
  AddNode("Middle", {4, 0, 3});  // 5 from both ends
  AddNode("Target", {8, 0, 0});  // 8 from the start
  Link("Before", "Start");
  Link("Start", "Target");
  Link("Start", "Middle");
  Link("Middle", "Target");
  Pathfinding& search = Search();

  // A search in which the start node is a step on the way leaves a cost on it.
  search.FindPath(At("Before"), At("Target"));
  EXPECT_GT(nodes["Start"]->gCost, 0);

  const Vector3 end{8.2f, 0, 0.1f};
  EXPECT_EQ(search.FindPath({0.1f, 0, -0.2f}, end),
            (std::vector<Vector3>{At("Start"), At("Middle"), At("Target"), end}));
  EXPECT_FLOAT_EQ(nodes["Target"]->gCost, 50) << "25 + 25, not the earlier search's cost on top";
  ASSERT_EQ(search.Path().size(), 2u);
  EXPECT_EQ(search.Path()[1].Get(), nodes["Target"]);
  harness.ExpectNoErrors();
}

TEST_F(PathfindingTest, EndsNearestOneNodeGiveOnlyTheEndPoint) {
  AddNode("A", {0, 0, 0});
  AddNode("B", {10, 0, 0});
  Link("A", "B");
  Pathfinding& search = Search();
  EXPECT_EQ(search.FindPath({1, 0, 0}, {-2, 0, 1}), (std::vector<Vector3>{{-2, 0, 1}}));
}

TEST_F(PathfindingTest, AClosedWaypointIsNeverEnteredAndAnUnreachableTargetGivesNoPath) {
  AddNode("A", {0, 0, 0});
  Node& gate = AddNode("Gate", {5, 0, 0});
  AddNode("B", {10, 0, 0});
  Link("A", "Gate");
  Link("Gate", "B");
  gate.walkable = false;
  Pathfinding& search = Search();

  EXPECT_TRUE(search.FindPath({0, 0, 0}, {10, 0, 0}).empty());
  EXPECT_TRUE(search.Path().empty());

  gate.walkable = true;
  EXPECT_EQ(search.FindPath({0, 0, 0}, {11, 0, 0}), (std::vector<Vector3>{At("A"), At("Gate"), At("B"), {11, 0, 0}}));

  // Closed again: nothing of the previous route is handed back.
  gate.walkable = false;
  EXPECT_TRUE(search.FindPath({0, 0, 0}, {11, 0, 0}).empty());
  EXPECT_TRUE(search.Path().empty());
  EXPECT_FALSE(search.FindPath(nodes["A"], nodes["B"]));
}

TEST_F(PathfindingTest, LinksGoOneWay) {
  AddNode("A", {0, 0, 0});
  AddNode("B", {5, 0, 0});
  Link("A", "B");
  Pathfinding& search = Search();
  EXPECT_EQ(search.FindPath({0, 0, 0}, {5, 0, 0}).size(), 3u);
  EXPECT_TRUE(search.FindPath({5, 0, 0}, {0, 0, 0}).empty());
}

TEST_F(PathfindingTest, AGraphWithoutNodesGivesNoPath) {
  Pathfinding& search = Search();
  EXPECT_TRUE(search.FindPath({0, 0, 0}, {3, 0, 0}).empty());
  EXPECT_FALSE(search.FindPath(Engine::Ref<Node>(), Engine::Ref<Node>()));
  harness.ExpectNoErrors();
}

TEST_F(PathfindingTest, MissingEndsStandForTheFirstAndLastActiveNodes) {
  AddNode("Hidden", {-5, 0, 0}).GetSceneObject().SetActive(false);
  AddNode("A", {0, 0, 0});
  AddNode("B", {5, 0, 0});
  AddNode("C", {10, 0, 0});
  AddNode("HiddenToo", {15, 0, 0}).GetSceneObject().SetActive(false);
  Link("A", "B");
  Link("B", "C");
  Link("C", "HiddenToo");
  Pathfinding& search = Search();
  EXPECT_EQ(search.Nodes().size(), 5u) << "inactive nodes are part of the graph";

  ASSERT_TRUE(search.FindPath(Engine::Ref<Node>(), Engine::Ref<Node>()));
  ASSERT_EQ(search.Path().size(), 2u);
  EXPECT_EQ(search.Path()[0].Get(), nodes["B"]);
  EXPECT_EQ(search.Path()[1].Get(), nodes["C"]);
}

}  // namespace
