// What content gives the graphics: images, shaders, materials and meshes by name, and the faults of each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/graphics/graphics_loaders.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/offscreen_surface.h"
#include "engine/graphics/register_types.h"
#include "engine/graphics/texture.h"
#include "engine/scene/assets.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Each test writes its content files, calls Open() and then loads. The harness is null until
// Open(), so FaultOf and direct loads must come after it.
class GraphicsContent : public ::testing::Test {
 protected:
  // Gives each test a working shader pair to build on and a build.json that lists no scenes.
  GraphicsContent() {
    for (const char* name : {"toon.vert", "toon.frag"}) {
      fs::create_directories(content.Path() / "shaders");
      fs::copy_file(Testing::ShippedAssets() / "shaders" / name, content.Path() / "shaders" / name);
    }
    Put("build.json", R"({"scenes": []})");
  }
  // Binary mode keeps the bytes as given, which the damaged image needs. The stream is a
  // temporary, so the file is closed and complete when the statement ends.
  void Put(const std::string& name, const std::string& text) {
    fs::create_directories((content.Path() / name).parent_path());
    std::ofstream(content.Path() / name, std::ios::binary) << text;
  }
  Testing::Harness& Open() {
    harness = std::make_unique<Testing::Harness>(Testing::HarnessOptions{.assets = content.Path()});
    // The types and loaders are registered on this one application, so each new harness needs them
    // again before its first load.
    Engine::RegisterGraphicsTypes(harness->App().Types());
    Engine::AddGraphicsLoaders(harness->App().GetAssets());
    return *harness;
  }
  // Turns a load into text that can be compared. Only a ContentFault is caught; another exception
  // passes through and fails the test.
  std::string FaultOf(std::string_view path) {
    try {
      harness->App().GetAssets().LoadAsset(path);
    } catch (const Engine::ContentFault& fault) {
      return fault.what();
    }
    return "no fault";
  }

  // Declared before the harness so that it is destroyed after it, and the folder exists as long as
  // the application that reads from it.
  Testing::TempFolder content;
  std::unique_ptr<Testing::Harness> harness;
};

TEST_F(GraphicsContent, APngLoadsAsATextureOfItsPixels) {
  // Two pixels of four bytes each: opaque red, then blue with alpha 128. The alpha below 255 shows
  // that colours are not multiplied by it on the way.
  Engine::WritePng(content.Path() / "sprites" / "dot.png", Engine::Image{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}});
  Open();
  const auto texture = harness->App().GetAssets().Load<Engine::Texture>("sprites/dot");
  EXPECT_EQ(texture->Width(), 2);
  EXPECT_EQ(texture->Height(), 1);
  EXPECT_EQ(texture->Pixels(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
}

TEST_F(GraphicsContent, ADamagedPngIsAFaultNamingItsPath) {
  // The file starts with a correct PNG signature, so it is the decoding that fails and not the
  // recognition of the format.
  Put("sprites/broken.png", "\x89PNG\r\n\x1a\nnot really an image");
  Open();
  const std::string fault = FaultOf("sprites/broken");
  EXPECT_NE(fault.find("sprites/broken.png"), std::string::npos) << fault;
  // --check finds it too.
  bool found = false;
  // The path must stand at the very start of the line, hence the comparison with 0.
  for (const auto& line : harness->App().GetAssets().Check()) found = found || line.find("sprites/broken.png") == 0;
  EXPECT_TRUE(found);
}

TEST_F(GraphicsContent, AShaderThatDoesNotCompileIsAFaultNamingItsFileAndLine) {
  Put("shaders/broken.vert", "void main() { gl_Position = vec4(0.0); }\n");
  // The undeclared name is on the third line, counting the empty one, and the fault must give that
  // line as the author of the file sees it.
  Put("shaders/broken.frag", "out vec4 color;\n\nvoid main() { color = undeclared; }\n");
  Put("shaders/lonely.vert", "void main() { gl_Position = vec4(0.0); }\n");
  Open();
  // Compiling needs a GL context that is current on this thread, so this comes before the loads.
  Engine::OffscreenSurface::MakeProcessContextCurrent();
  // rfind with position 0 looks only at the start, so the fault has to begin with file and line.
  EXPECT_EQ(FaultOf("shaders/broken").rfind("shaders/broken.frag:3: ", 0), 0u) << FaultOf("shaders/broken");
  EXPECT_NE(FaultOf("shaders/lonely").find("shaders/lonely.frag: no such file"), std::string::npos);
  // A good shader in the same setup shows that the faults above come from the files and not from
  // the context.
  EXPECT_EQ(FaultOf("shaders/toon"), "no fault");
}

TEST_F(GraphicsContent, AMaterialNamesItsShaderAndValuesAndRefusesPropertiesTheShaderLacks) {
  Engine::WritePng(content.Path() / "sprites" / "dot.png", Engine::Image{1, 1, {1, 2, 3, 4}});
  Put("materials/red.json",
      R"({"type": "Material", "shader": "shaders/toon", "blend": "Transparent",
          "properties": {"_BaseColor": [1, 0, 0], "_Outline": 0.05, "_MainTex": "sprites/dot"}})");
  Put("materials/typo.json", R"({"type": "Material", "shader": "shaders/toon", "properties": {"_Colr": [1, 0, 0]}})");
  Open();
  const auto red = harness->App().GetAssets().Load<Engine::Material>("materials/red");
  // The file gives three numbers, and alpha is filled in as 1.
  EXPECT_EQ(red->GetMainColor(), (Engine::Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(red->GetFloat("_Outline"), 0.05f);
  // Set as _MainTex and read as _BaseMap: both names lead to the same texture.
  EXPECT_EQ(red->GetTexture("_BaseMap")->Path(), "sprites/dot");
  EXPECT_EQ(red->blend, Engine::BlendMode::Transparent);
  EXPECT_EQ(red->GetColor("_SColor"), (Engine::Color{0.55f, 0.55f, 0.65f, 1}));  // the shader's default

  try {
    harness->App().GetAssets().LoadAsset("materials/typo");
    ADD_FAILURE() << "a property the shader lacks was taken";
  } catch (const Engine::ContentFault& fault) {
    EXPECT_NE(std::string(fault.what()).find("shaders/toon has no property _Colr"), std::string::npos) << fault.what();
  }
}

TEST_F(GraphicsContent, AMeshFilterNamesABuiltInShapeAndAnUnknownOneIsAFault) {
  Put("scenes/shapes.json",
      R"({"objects": [{"name": "Ball", "components": [{"type": "MeshFilter", "mesh": "Sphere"}]},
                      {"name": "Blob", "components": [{"type": "MeshFilter", "mesh": "Blob"}]}]})");
  Open();
  const auto faults = harness->App().GetAssets().Check();
  // One fault for two objects means that Sphere was accepted. Check() also reaches this scene
  // although build.json does not list it.
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("\"Blob\""), std::string::npos) << faults[0];
  // The message names a shape that would have worked, not just the wrong one.
  EXPECT_NE(faults[0].find("Sphere"), std::string::npos) << faults[0];
}

}  // namespace
