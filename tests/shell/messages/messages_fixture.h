#pragma once
// The screens' fixture with the sprites of the shipped game, the typewriter's types and one more folder of fixtures
// copied over the content, such as tests/shell/messages/fixtures.
#include <filesystem>

#include "engine/graphics/graphics_loaders.h"
#include "modules/typewriter/register_types.h"
#include "tests/shell/screens/screens_fixture.h"

namespace ShellTesting {

class PartsTest : public ScreensTest {
 protected:
  explicit PartsTest(const std::filesystem::path& fixtures) {
    namespace fs = std::filesystem;
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(Testing::ShippedAssets() / "sprites", content.Path() / "sprites", options);
    fs::copy(fixtures, content.Path(), options);
    Engine::AddGraphicsLoaders(App().GetAssets());
    Typewriter::RegisterTypewriterTypes(App().Types());
  }
};

}  // namespace ShellTesting
