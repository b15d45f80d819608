#pragma once
/// GameEvents: the application's one channel of game-event messages, which any screen may send and hear. Every
/// click of a button goes out on it with the button as its source.
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace Engine {
class Application;
}

namespace Views {

struct GameEventMessage {
  std::string name;
  /// What sent it (a button), or empty for a message sent from code.
  Engine::Ref<Engine::Object> source;
};

class GameEvents final : public Engine::Object {
 public:
  explicit GameEvents(Engine::Application& app);

  /// Delivered at once to every listener, in the order they were added.
  void Send(const GameEventMessage& message) { onMessage.Raise(message); }

  Engine::Event<const GameEventMessage&> onMessage;

  std::string DebugName() const override { return "GameEvents"; }
};

}  // namespace Views
