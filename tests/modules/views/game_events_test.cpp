// Every button click goes out as a game-event message with the button as its source; a message from code has none.
#include "modules/views/game_events.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

TEST(GameEvents, AClickIsAMessageFromTheButtonAndCodeSendsWithoutASource) {
  UiTesting::UiHarness h;
  Engine::SceneObject& object = h.Element("Retry", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}});
  object.AddComponent<Engine::UiImage>();
  auto& button = object.AddComponent<Engine::Button>();
  auto& events = h.App().Service<Views::GameEvents>();
  std::vector<Views::GameEventMessage> heard;
  events.onMessage.Add([&](const Views::GameEventMessage& message) { heard.push_back(message); });

  h.Tap({540, 960});
  events.Send({"ShopOpened", {}});
  h.Tap({100, 100});  // on no button
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].name, "Retry");
  EXPECT_EQ(heard[0].source.Get(), &button);
  EXPECT_EQ(heard[1].name, "ShopOpened");
  EXPECT_FALSE(heard[1].source);
}

}  // namespace
