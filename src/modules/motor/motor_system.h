#pragma once
/// MotorSystem: steps every enabled CharacterMotor, in the order they were enabled, while the physics world
/// steps (after bodies and colliders have taken up their transforms, before the simulation), and shows each
/// between steps once a frame's steps are done.
#include <vector>

#include "engine/core/ref.h"

namespace Engine {
class Application;
}

namespace Motor {

class CharacterMotor;

class MotorSystem final : public Engine::Object {
 public:
  explicit MotorSystem(Engine::Application& app);

  void Add(CharacterMotor& motor);
  void Remove(CharacterMotor& motor);

  std::string DebugName() const override { return "MotorSystem"; }

 private:
  void Step();
  void NoteShownPoses();
  void ShowBetweenSteps();

  Engine::Application* _app;
  std::vector<Engine::Ref<CharacterMotor>> _motors;
};

}  // namespace Motor
