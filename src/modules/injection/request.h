#pragma once
/// Request: who asks a container for a binding, so that errors can name them and same-object bindings know
/// where to look.
#include <string_view>

namespace Engine {
class Object;
class SceneObject;
}  // namespace Engine

namespace Injection {

struct Request {
  /// The object being injected; nullptr while the asker is still being made.
  const Engine::Object* asker = nullptr;
  /// Names the asker when there is no object yet: the type being made.
  std::string_view askerName;
  /// The asker's scene object when it is a component; same-object bindings read its components.
  const Engine::SceneObject* object = nullptr;
};

}  // namespace Injection
