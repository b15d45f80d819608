// Scene and template files become objects: templates placed with overrides, references resolved into each
// instance, and every fault named by file, object, field and expectation.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "tests/engine/scene/content_types.h"
#include "tests/support/temp_folder.h"

namespace {

using ContentTesting::Aim;
using ContentTesting::ContentHarness;
using ContentTesting::Health;
using Engine::SceneObject;

// Creates the folders on the way to the file and replaces a file that is already there, which the
// fault cases use to put their own build.json over the default one.
void Write(const std::filesystem::path& folder, const std::string& name, const std::string& text) {
  std::filesystem::create_directories((folder / name).parent_path());
  std::ofstream(folder / name) << text;
}

// Brings up the fixture scene "level" anew for each test, as GoogleTest makes a new fixture object
// every time. The tests then look at the finished objects by path.
class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.App().Scenes().LoadScene("level");
    harness.Step();
    scene = harness.App().Scenes().FindScene("level");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use scene
    // without checking it.
    ASSERT_NE(scene, nullptr);
    harness.ExpectNoErrors();
  }
  // Throws for a path that leads nowhere, so a test fails with the missing path in its message and
  // does not go on with a null pointer.
  SceneObject& At(std::string_view path) {
    SceneObject* object = scene->Find(path);
    if (object == nullptr) throw std::runtime_error("no object " + std::string(path));
    return *object;
  }
  // The object at the path has to have a Health.
  float MaxAt(std::string_view path) { return At(path).GetComponent<Health>()->max; }

  // Constructing the harness also clears loadJournal, so the journal holds nothing from an earlier
  // test.
  ContentHarness harness{ContentTesting::Fixtures()};
  Engine::Scene* scene = nullptr;
};

TEST_F(LevelTest, TemplateInstancesTakeTheirOverrides) {
  EXPECT_EQ(harness.App().Scenes().BuildList(), std::vector<std::string>{"level"});
  // Drone1 comes out at 50 where Drone2 has 20, while the Body of Drone1 keeps the same 5 as the
  // Body of Wing: an override on the root does not spread to the children.
  EXPECT_EQ(MaxAt("Level/Drone1"), 50);
  EXPECT_EQ(MaxAt("Level/Drone1/Body"), 5);
  EXPECT_EQ(MaxAt("Level/Drone2"), 20);
  EXPECT_EQ(MaxAt("Level/Squad/Lead/Body"), 9) << "the scene's override comes after the template's own";
  EXPECT_EQ(MaxAt("Level/Squad/Wing/Body"), 5);
  // Positions are local, so placing Drone1 at (1, 2, 3) leaves its Body at (0, 1, 0) below it.
  EXPECT_EQ(At("Level/Drone1").GetTransform().LocalPosition(), Engine::Vector3(1, 2, 3));
  EXPECT_EQ(At("Level/Drone1/Body").GetTransform().LocalPosition(), Engine::Vector3(0, 1, 0));
  EXPECT_EQ(At("Level/Squad/Wing").GetTransform().LocalPosition(), Engine::Vector3(2, 0, 0));
  EXPECT_FALSE(At("Level/Drone2").ActiveSelf());
  EXPECT_TRUE(At("Level/Drone1").ActiveInHierarchy());
  EXPECT_EQ(At("Level/Squad/Flag").Tag(), "Flag");
  EXPECT_EQ(At("Level/Squad/Flag").Layer(), 3);

  // The component is disabled, yet its references have been resolved all the same.
  Aim& player = *At("Player").GetComponent<Aim>();
  EXPECT_FALSE(player.Enabled());
  // The references are compared by address, so an equal object elsewhere, such as the one in the
  // template's prototype, would not pass.
  EXPECT_EQ(player.target.Get(), &At("Level/Drone1"));
  EXPECT_EQ(player.health.Get(), At("Level/Drone1/Body").GetComponent<Health>());
  EXPECT_EQ(player.settings->speed, 2.5f);
  // Drone is the name of the template's own root, not of an instance such as Drone1: a field of
  // type Template refers to the asset and places nothing in the scene.
  EXPECT_EQ(player.settings->drone->Root().Name(), "Drone");
  EXPECT_EQ(player.spawn->Root().Name(), "Squad");
}

TEST_F(LevelTest, OnLoadedRunsOnceForEachComponentInFileOrderAfterTheOverrides) {
  std::vector<std::string> inScene;
  // Keeps only the entries of the scene's two root objects, so OnLoaded calls made for content
  // outside the scene do not disturb the comparison.
  std::ranges::copy_if(ContentTesting::loadJournal, std::back_inserter(inScene), [](const std::string& entry) {
    return entry.starts_with("Level") || entry.starts_with("Player");
  });
  // The numbers show when OnLoaded ran: Lead/Body reports 9, the value the scene sets, and not the
  // 5 of the other bodies. Parents come before their children. Level, Squad and Flag are absent
  // because only Health and Aim write to the journal.
  EXPECT_EQ(inScene, (std::vector<std::string>{
                         "Level/Drone1:50",
                         "Level/Drone1/Body:5",
                         "Level/Drone1/Gun:Aim",
                         "Level/Drone2:20",
                         "Level/Drone2/Body:5",
                         "Level/Drone2/Gun:Aim",
                         "Level/Squad/Lead:20",
                         "Level/Squad/Lead/Body:9",
                         "Level/Squad/Lead/Gun:Aim",
                         "Level/Squad/Wing:20",
                         "Level/Squad/Wing/Body:5",
                         "Level/Squad/Wing/Gun:Aim",
                         "Player:Aim",
                     }));
}

TEST_F(LevelTest, ReferencesWithinATemplatePointIntoEachInstance) {
  // Drone1 is left out because its gun aims elsewhere, which is checked after the loop. The loop
  // variable is a std::string so that "/Gun" can be appended to it.
  for (const std::string drone : {"Level/Drone2", "Level/Squad/Lead", "Level/Squad/Wing"}) {
    const Aim& gun = *At(drone + "/Gun").GetComponent<Aim>();
    // The gun's target is the root of its own instance. If references were copied as they stand in
    // the prototype, all three guns would point at the same object.
    EXPECT_EQ(gun.target.Get(), &At(drone)) << drone;
    EXPECT_EQ(gun.health.Get(), At(drone + "/Body").GetComponent<Health>()) << drone;
  }
  // Here the target leads out of the instance to another drone in the scene.
  EXPECT_EQ(At("Level/Drone1/Gun").GetComponent<Aim>()->target.Get(), &At("Level/Drone2"));

  // The prototype points into itself, and so does a copy made in play.
  const SceneObject& prototype = harness.Assets().Load<Engine::Template>("templates/drone")->Root();
  EXPECT_EQ(prototype.Find("Gun")->GetComponent<Aim>()->health.Get(), prototype.Find("Body")->GetComponent<Health>());
  // A copy made while the game runs must have its inner references redirected too; otherwise its
  // gun would hold the prototype's Health.
  SceneObject& copy = harness.App().Instantiate(prototype, &At("Level"));
  EXPECT_EQ(copy.Find("Gun")->GetComponent<Aim>()->health.Get(), copy.Find("Body")->GetComponent<Health>());
}

// This is the counterpart of the fault cases below: a Check that reported faults in sound content
// would fail here.
TEST_F(LevelTest, SoundContentHasNoFaults) { EXPECT_EQ(harness.Assets().Check(), std::vector<std::string>{}); }

// One row of the table below: the files to write, as pairs of name and text, and the faults that
// Check should give for them.
struct FaultCase {
  std::string name;
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<std::string> faults;  ///< Each fault, in order, begins with the text at its place.
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case by its name
// instead of dumping its bytes.
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

// Wraps the text of one or more objects, separated by commas, into a whole scene file. The text is
// not checked, which lets cases pass in wrong content.
std::string Scene(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }

// This has to stand before faultCases, which copies it: variables at namespace scope that are
// initialized at run time are initialized in the order of their definitions.
const std::string validTemplate = R"({"name": "T", "components": [{"type": "Aim"}]})";

// An expected text may stop early, since only the start of a fault is compared: the unknown key
// case lists just the first two keys, and the syntax case ends after the line number. The order
// counts as well. A fault in an asset comes before the fault of whatever refers to it, so a
// missing template gives "no such file" first and the scene's own fault second. An object without
// a name is reported under the last part of its template's path, as with "ghost", or under the
// name of the template's root, as with "T".
const std::vector<FaultCase> faultCases = {
    {"WrongKindOfValue",
     {{"scenes/s.json",
       Scene(
           R"({"name": "Level", "children": [{"name": "Gate", "components": [{"type": "Health", "max": "lots"}]}]})")}},
     {R"(scenes/s.json: object "Level/Gate" component "Health" field "max": expected a number)"}},
    {"UnknownField",
     {{"scenes/s.json", Scene(R"({"name": "A", "components": [{"type": "Health", "maxx": 1}]})")}},
     {R"(scenes/s.json: object "A" component "Health" field "maxx": unknown field; expected one of max)"}},
    {"UnknownComponentType",
     {{"scenes/s.json", Scene(R"({"name": "A", "components": [{"type": "Nope"}]})")}},
     {R"(scenes/s.json: object "A" component "Nope": expected the name of a registered component type)"}},
    {"UnknownObjectKey",
     {{"scenes/s.json", Scene(R"({"name": "A", "colour": 1})")}},
     {R"(scenes/s.json: object "A" field "colour": unknown key; expected one of name, tag)"}},
    {"UnknownLayer",
     {{"scenes/s.json", Scene(R"({"name": "A", "layer": "Nope"})")}},
     {R"(scenes/s.json: object "A" field "layer": expected a layer: a number from 0 to 31 or the name of a layer)"}},
    {"ObjectReferenceToNothing",
     {{"scenes/s.json", Scene(R"({"name": "A", "components": [{"type": "Aim", "target": "B"}]})")}},
     {R"(scenes/s.json: object "A" component "Aim" field "target": expected the path of an object, but there is no object "B" in the scene)"}},
    {"ComponentReferenceToAnObjectWithout",
     {{"scenes/s.json", Scene(R"({"name": "A", "components": [{"type": "Aim", "health": "A"}]})")}},
     {R"(scenes/s.json: object "A" component "Aim" field "health": expected the path of an object with a Health, but "A" has none)"}},
    {"ReferenceOutOfATemplate",
     {{"templates/t.json", R"({"name": "T", "components": [{"type": "Aim", "target": "Nope"}]})"}},
     {R"(templates/t.json: object "T" component "Aim" field "target": expected the path of an object, but there is no object "Nope" below the template's root)"}},
    {"MissingTemplate",
     {{"scenes/s.json", Scene(R"({"template": "templates/ghost"})")}},
     {"templates/ghost.json: no such file",
      R"(scenes/s.json: object "ghost" field "template": expected a template without faults, but "templates/ghost" has faults)"}},
    {"MissingAsset",
     {{"scenes/s.json", Scene(R"({"name": "A", "components": [{"type": "Aim", "settings": "data/none"}]})")}},
     {"data/none.json: no such file",
      R"(scenes/s.json: object "A" component "Aim" field "settings": expected the path of a DroneSettings asset, but "data/none" has faults)"}},
    {"AssetOfAnotherType",
     {{"templates/t.json", validTemplate},
      {"scenes/s.json", Scene(R"({"name": "A", "components": [{"type": "Aim", "settings": "templates/t"}]})")}},
     {R"(scenes/s.json: object "A" component "Aim" field "settings": expected the path of a DroneSettings asset, but "templates/t" is a Template)"}},
    {"OverrideOfNothing",
     {{"templates/t.json", validTemplate},
      {"scenes/s.json", Scene(R"({"template": "templates/t", "set": {"Body/Health": {"max": 1}, "Health": {}}})")}},
     {R"(scenes/s.json: object "T" set "Body/Health": expected the path of an object below "T", but there is no "Body")",
      R"(scenes/s.json: object "T" component "Health": expected the object to have a component "Health")"}},
    {"OverrideOfTheWrongKind",
     {{"templates/t.json", validTemplate},
      {"scenes/s.json", Scene(R"({"template": "templates/t", "name": "U", "set": {"Aim": {"target": 3}}})")}},
     {R"(scenes/s.json: object "U" component "Aim" field "target": expected the path of an object)"}},
    {"DataAssetField",
     {{"data/bad.json", R"({"type": "DroneSettings", "speed": "fast"})"}},
     {R"(data/bad.json: asset "DroneSettings" field "speed": expected a number)"}},
    {"DataAssetType",
     {{"data/bad.json", R"({"type": "Health"})"}},
     {R"(data/bad.json: field "type": expected the name of a registered asset type, but "Health" is none)"}},
    {"Syntax", {{"scenes/s.json", R"({"objects": [})"}}, {"scenes/s.json:1:"}},
    {"BuildListNamesNoScene",
     {{"build.json", R"({"scenes": ["nine"]})"}},
     {R"(build.json: field "scenes": expected the names of scene files, but there is no scenes/nine.json)"}},
    {"TemplateContainsItself",
     {{"templates/loop.json", R"({"name": "Loop", "children": [{"template": "templates/loop"}]})"}},
     {R"(templates/loop.json: object "Loop/loop" field "template": template "templates/loop" contains itself (templates/loop -> templates/loop))"}},
    {"TemplatesContainEachOther",
     {{"templates/a.json", R"({"name": "A", "children": [{"template": "templates/b"}]})"},
      {"templates/b.json", R"({"name": "B", "children": [{"template": "templates/a"}]})"}},
     {R"(templates/b.json: object "B/a" field "template": template "templates/a" contains itself (templates/a -> templates/b -> templates/a))",
      R"(templates/a.json: object "A/b" field "template": expected a template without faults, but "templates/b" has faults)"}},
};

class ContentFaults : public ::testing::TestWithParam<FaultCase> {};

// Writes the files of one case, checks the whole folder without loading a scene, and compares what
// Check returns with the table.
TEST_P(ContentFaults, NameFileObjectFieldAndExpectation) {
  Testing::TempFolder folder;
  // An empty build list keeps build.json from adding faults. It is written before the files of the
  // case, so the case about the build list can replace it.
  Write(folder.Path(), "build.json", R"({"scenes": []})");
  for (const auto& [name, text] : GetParam().files) Write(folder.Path(), name, text);
  ContentHarness harness(folder.Path());

  const std::vector<std::string> faults = harness.Assets().Check();

  // All the faults are gathered first, so that a wrong number of them shows what was really
  // reported.
  std::string all;
  for (const auto& fault : faults) all += "\n  " + fault;
  // This has to be fatal, because the loop below uses one index for both lists.
  ASSERT_EQ(faults.size(), GetParam().faults.size()) << all;
  for (std::size_t i = 0; i < faults.size(); ++i) {
    EXPECT_TRUE(faults[i].starts_with(GetParam().faults[i])) << faults[i] << "\nexpected: " << GetParam().faults[i];
  }
}

// The names of the cases become parts of test names, so they must be unique and contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, ContentFaults, ::testing::ValuesIn(faultCases),
                         [](const auto& info) { return info.param.name; });

TEST(ContentLoader, ATemplateThatContainsItselfFailsToLoad) {
  Testing::TempFolder folder;
  Write(folder.Path(), "build.json", R"({"scenes": []})");
  Write(folder.Path(), "templates/a.json", R"({"name": "A", "children": [{"template": "templates/b"}]})");
  Write(folder.Path(), "templates/b.json", R"({"name": "B", "children": [{"template": "templates/a"}]})");
  ContentHarness harness(folder.Path());
  // The ring is entered from both sides with the same harness, so the second load has to fail as
  // well after the first has already been through both files.
  for (const char* path : {"templates/a", "templates/b"}) {
    try {
      harness.Assets().Load<Engine::Template>(path);
      // Reached only if the load returns, which would mean that the ring went unnoticed.
      ADD_FAILURE() << path << " loaded";
    } catch (const Engine::ContentFault& fault) {
      // The text has to speak of the ring itself; a bare message that a nested template has faults
      // would not pass.
      EXPECT_NE(std::string(fault.what()).find("contains itself"), std::string::npos) << fault.what();
    }
  }
}

TEST(ContentLoader, NestingTooDeepIsAFault) {
  Testing::TempFolder folder;
  Write(folder.Path(), "build.json", R"({"scenes": []})");
  // The nesting is built from the inside out: each round puts an opening in front and a closing
  // behind, so the JSON stays balanced. With the limit of 64 that the fault states, there are 69
  // rounds around the innermost object, 70 levels in all.
  std::string nested = R"({"name": "N"})";
  for (int i = 0; i < Engine::Assets::maxObjectDepth + 5; ++i) {
    nested.insert(0, R"({"name": "N", "children": [)");
    nested += "]}";
  }
  Write(folder.Path(), "scenes/deep.json", Scene(nested));
  // Each template holds the next: a chain longer than templates may nest.
  const int chain = Engine::Assets::maxTemplateDepth + 4;
  for (int i = 0; i < chain; ++i) {
    // Template t0 holds t1, t1 holds t2 and so on, while t19 gets no children. The chain therefore
    // ends without a ring, and depth is the only thing wrong with it.
    const std::string next =
        i + 1 < chain ? R"(, "children": [{"template": "templates/t)" + std::to_string(i + 1) + "\"}]" : "";
    Write(folder.Path(), "templates/t" + std::to_string(i) + ".json", R"({"name": "T")" + next + "}");
  }
  ContentHarness harness(folder.Path());

  const std::vector<std::string> faults = harness.Assets().Check();

  // Both texts have to be found in the same fault. The position in the list does not matter here,
  // unlike in the table of cases, because one chain that is too deep can give several faults.
  auto has = [&](std::string_view start, std::string_view text) {
    return std::ranges::any_of(faults, [&](const std::string& fault) {
      return fault.starts_with(start) && fault.find(text) != std::string::npos;
    });
  };
  EXPECT_TRUE(has("scenes/deep.json: object \"N/N", "objects nest deeper than 64 levels"));
  // The fault is placed at t17, the template where the descent from t0 stops, and it shows the
  // chain from its beginning.
  EXPECT_TRUE(has("templates/t17: ", "assets nest deeper than 16 levels: templates/t0 -> templates/t1"));
  // Loading the outermost template throws as well, so a caller does not get a template that was
  // cut off at the limit.
  EXPECT_THROW(harness.Assets().Load<Engine::Template>("templates/t0"), Engine::ContentFault);
}

}  // namespace
