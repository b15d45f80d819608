#pragma once
/// ApplicationEvents: the application's pause and quit as events, for services that are not components and so
/// are not told of them. One per Application: app.Service<ApplicationEvents>().
#include "engine/core/event.h"
#include "engine/scene/application.h"

namespace Vexmoor::Lite::Utils {

class ApplicationEvents final : public Engine::Object {
 public:
  explicit ApplicationEvents(Engine::Application& app);

  /// Raised with true when the application pauses and false when it resumes.
  Engine::Event<bool> paused;
  /// Raised once when the application quits, before the stores are saved.
  Engine::Event<> quitting;
};

}  // namespace Vexmoor::Lite::Utils
