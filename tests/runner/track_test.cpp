// The track generators list block templates in order: fixed, random middle pieces, or runs joined by alternating
// turns; a block section measures itself, and a gate shows its data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/register_types.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/application.h"
#include "engine/ui/register_types.h"
#include "runner/track/block_section.h"
#include "runner/track/gate_data_loader.h"
#include "runner/track/linear_path_creator.h"
#include "runner/track/runner_curved_path_creator.h"
#include "runner/track/runner_turned_path_creator.h"
#include "tests/runner/runner_fixture.h"
#include "tests/support/temp_folder.h"

namespace RunnerTesting {
namespace {

using Templates = std::vector<Engine::Ref<Engine::Template>>;

/// Block templates, each a bare object named as its file.
struct TrackContent {
  // Every piece is only an object with a name, because the generators are checked by the order of
  // the templates they list and not by what these contain.
  TrackContent() {
    std::filesystem::create_directories(folder / "templates");
    folder.Put("build.json", R"({"scenes": []})");
    for (const char* name : {"start", "end", "unit", "right", "left", "a", "b"}) {
      // The raw string stops after the opening quote of the name and the last piece closes it:
      // "left" gives {"name": "left"}.
      folder.Put(std::string("templates/") + name + ".json", std::string(R"({"name": ")") + name + "\"}");
    }
  }
  Testing::TempFolder folder;
};

// The content base comes first, so the templates are on disk before the application is created on
// the folder.
class TrackTest : private TrackContent, public RunnerTest {
 protected:
  TrackTest() : RunnerTest(Testing::HarnessOptions{.assets = folder.Path()}) {}

  Engine::Ref<Engine::Template> Piece(const std::string& name) {
    return App().GetAssets().Load<Engine::Template>("templates/" + name);
  }
  // Turns a list into one line such as "start unit end". An empty reference shows up as "none" and
  // so cannot pass for a piece.
  static std::string Names(const Templates& list) {
    std::string names;
    for (const auto& entry : list) names += (names.empty() ? "" : " ") + (entry ? entry->Root().Name() : "none");
    return names;
  }
  template <typename T>
  T& Add() {
    // Each call makes a new object, so the generators of a test share no list or settings.
    return harness.Object("Track").AddComponent<T>();
  }
};

TEST_F(TrackTest, TheTurnedTrackRunsFromTheStartThroughAlternatingTurnsFirstRightToTheEnd) {
  struct Case {
    int turns;
    const char* track;
  };
  // The number counts runs of units more than turns. From 2 up there are that many runs with a
  // turn between neighbours: 3 gives three runs, a right and a left. A single one is a run
  // followed by a right turn, and 0 leaves out the units altogether.
  const Case cases[] = {
      {0, "start end"},
      {1, "start unit unit right end"},
      {2, "start unit unit right unit unit end"},
      {3, "start unit unit right unit unit left unit unit end"},
      {5, "start unit unit right unit unit left unit unit right unit unit left unit unit end"},
  };
  for (const auto& [turns, track] : cases) {
    auto& creator = Add<Ostwick::Runner::RunnerTurnedPathCreator>();
    creator.start = Piece("start");
    creator.end = Piece("end");
    creator.unitBlock = Piece("unit");
    creator.turnRight = Piece("right");
    creator.turnLeft = Piece("left");
    // Equal bounds leave nothing to chance, so every run has exactly two units and the track can
    // be compared as text.
    creator.preTurnUnitsMin = creator.preTurnUnitsMax = 2;
    creator.turns = turns;
    creator.Generate();
    EXPECT_EQ(Names(creator.List()), track) << turns;
  }
}

// The end and the right turn are left unset, yet they still take their places in the list. With
// one turn the list is the start, the units, the turn and the end, so its size less 3 is the
// length of the run.
TEST_F(TrackTest, RunLengthsAreDrawnBetweenBothBoundsAndBoundsOutOfOrderAreRefused) {
  auto& creator = Add<Ostwick::Runner::RunnerTurnedPathCreator>();
  creator.start = Piece("start");
  creator.unitBlock = Piece("unit");
  creator.turns = 1;
  creator.preTurnUnitsMin = 1;
  creator.preTurnUnitsMax = 3;
  // Slots 0 and 4 lie just outside the bounds of 1 and 3 and must stay empty. A length further off
  // makes at() throw.
  std::vector<int> seen(5, 0);
  // With 200 draws, it is practically impossible for one of three evenly drawn lengths never to
  // turn up.
  for (int i = 0; i < 200; ++i) {
    creator.Generate();
    ++seen.at(creator.List().size() - 3);  // less the start, the turn and the end
  }
  EXPECT_EQ(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
  EXPECT_EQ(seen[4], 0);

  const std::size_t before = creator.List().size();
  // The minimum of 4 is now above the maximum of 3. The call logs one error and keeps the last
  // track instead of clearing it.
  creator.preTurnUnitsMin = 4;
  creator.Generate();
  EXPECT_EQ(creator.List().size(), before) << "left as it was";
  EXPECT_EQ(App().GetLog().Count(Engine::LogLevel::Error), 1);
}

TEST_F(TrackTest, TheCurvedTrackDrawsItsPiecesAndNeedsSomethingToDrawFrom) {
  auto& creator = Add<Ostwick::Runner::RunnerCurvedPathCreator>();
  // The start and end are lists to draw from here. With one entry each, only the middle pieces are
  // left to chance.
  creator.start = {Piece("start")};
  creator.end = {Piece("end")};
  creator.middleBlocks = 0;
  creator.Generate();
  EXPECT_EQ(Names(creator.List()), "start end") << "no blocks needed without middle pieces";

  // The refusal comes before the list is touched, so the track of the earlier call is still there.
  creator.middleBlocks = 3;
  creator.Generate();
  EXPECT_EQ(Names(creator.List()), "start end") << "no blocks to draw from: refused";
  EXPECT_EQ(App().GetLog().Count(Engine::LogLevel::Error), 1);

  creator.blocks = {Piece("a"), Piece("b")};
  bool sawA = false;
  bool sawB = false;
  // Twenty tracks of three middle pieces make 60 draws, so missing one of two evenly drawn pieces
  // is practically impossible.
  for (int i = 0; i < 20; ++i) {
    creator.Generate();
    ASSERT_EQ(creator.List().size(), 5u);
    EXPECT_EQ(creator.List().front()->Root().Name(), "start");
    EXPECT_EQ(creator.List().back()->Root().Name(), "end");
    // Indices 1 to 3 are the middle pieces; the size check above keeps them within the list.
    for (std::size_t m = 1; m < 4; ++m) {
      sawA = sawA || creator.List()[m]->Root().Name() == "a";
      sawB = sawB || creator.List()[m]->Root().Name() == "b";
    }
  }
  EXPECT_TRUE(sawA && sawB);
}

TEST_F(TrackTest, TheLinearTrackIsTheStartTheMiddleInOrderAndTheEnd) {
  auto& creator = Add<Ostwick::Runner::LinearPathCreator>();
  creator.start = Piece("start");
  creator.end = Piece("end");
  creator.middleBlocks = {Piece("b"), Piece("a"), Piece("b")};
  creator.Generate();
  // The second call must replace the list; appending would show the track twice.
  creator.Generate();
  EXPECT_EQ(Names(creator.PathBlocks()), "start b a b end");
}

TEST_F(TrackTest, ABlockSectionMeasuresItsFirstMeshAndAGateShowsItsData) {
  // The mesh, sprite and text components belong to types that the base fixture does not register.
  Engine::RegisterGraphicsTypes(App().Types());
  Engine::RegisterUiTypes(App().Types());
  Engine::SceneObject& block = harness.Object("Block");
  auto& section = block.AddComponent<Ostwick::Runner::BlockSection>();
  section.Init();
  EXPECT_EQ(App().GetLog().Count(Engine::LogLevel::Error), 1) << "no mesh to measure";
  Engine::SceneObject& floor = harness.Object("Floor", &block);
  // The box takes its size from the scale of the child object, so the section has to include that
  // scale: 4 along x and 12 along z.
  floor.GetTransform().SetLocalScale({4, 0.2f, 12});
  floor.AddComponent<Engine::MeshFilter>().mesh = Engine::PrimitiveMesh::Box;
  section.Init();
  EXPECT_FLOAT_EQ(section.lengthX, 4);
  EXPECT_FLOAT_EQ(section.lengthZ, 12);

  Ostwick::Runner::GateData data;
  data.text = "Double";
  Engine::SceneObject& gate = harness.Object("Gate");
  auto& title = harness.Object("Title", &gate).AddComponent<Engine::Text>();
  auto& picture = harness.Object("Picture", &gate).AddComponent<Engine::SpriteRenderer>();
  auto& loader = gate.AddComponent<Ostwick::Runner::GateDataLoader>();
  // The data and its targets are set before the first frame, in which the loader starts and copies
  // the text over. The data has no picture, so the sprite stays empty.
  loader.gateData = data;
  loader.titleText = title;
  loader.gateImg = picture;
  harness.Step();
  EXPECT_EQ(title.text, "Double");
  EXPECT_FALSE(picture.sprite);
}

}  // namespace
}  // namespace RunnerTesting
