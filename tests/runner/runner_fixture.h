#pragma once
// A fresh application with the runner's types, and makers of paths: a path object with blocks of nodes at given
// places, built in the harness's scene.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/register_types.h"
#include "engine/scene/scene_object.h"
#include "runner/path/block.h"
#include "runner/path/node_complex.h"
#include "runner/path/path.h"
#include "runner/register_types.h"
#include "tests/support/harness.h"

namespace RunnerTesting {

class RunnerTest : public ::testing::Test {
 protected:
  explicit RunnerTest(Testing::HarnessOptions options = {}) : harness(std::move(options)) {
    Engine::RegisterPhysicsTypes(harness.App().Types());
    Ostwick::Runner::RegisterTypes(harness.App().Types());
  }

  Engine::Application& App() { return harness.App(); }

  /// A path whose blocks hold NodeComplex nodes at these places, one list of places per block.
  Ostwick::PathCreator::Path& MakePath(std::initializer_list<std::vector<Engine::Vector3>> blocks,
                                       int resolution = 10) {
    Engine::SceneObject& root = harness.Object("Path");
    auto& path = root.AddComponent<Ostwick::PathCreator::Path>();
    path.resolution = resolution;
    int b = 0;
    for (const auto& places : blocks) {
      Engine::SceneObject& block = harness.Object("Block " + std::to_string(++b), &root);
      block.AddComponent<Ostwick::PathCreator::Block>();
      int n = 0;
      for (const Engine::Vector3& place : places) {
        Engine::SceneObject& node = harness.Object("Node " + std::to_string(++n), &block);
        node.GetTransform().SetPosition(place);
        node.AddComponent<Ostwick::PathCreator::NodeComplex>();
      }
    }
    return path;
  }

  /// The n-th node (from 0) of the path, in gathering order.
  static Ostwick::PathCreator::NodeComplex& NodeAt(Ostwick::PathCreator::Path& path, std::size_t n) {
    path.GetNodes();
    return static_cast<Ostwick::PathCreator::NodeComplex&>(*path.Nodes().at(n));
  }

  Testing::Harness harness;
};

}  // namespace RunnerTesting
