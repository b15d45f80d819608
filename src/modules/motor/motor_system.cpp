#include "modules/motor/motor_system.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/application.h"
#include "modules/motor/character_motor.h"

namespace Motor {

MotorSystem::MotorSystem(Engine::Application& app) : _app(&app) {
  // The world is made first, so that its own work at each stage comes before ours: a step's poses are in the
  // transforms by the time the motors note them.
  Engine::PhysicsWorld& world = app.Service<Engine::PhysicsWorld>();
  world.stepping.Add(*this, [this] { Step(); });
  app.AtStage(Engine::Stage::PhysicsStep, *this, [this] { NoteShownPoses(); });
  app.AtStage(Engine::Stage::ContainerTick, *this, [this] { ShowBetweenSteps(); });
}

void MotorSystem::Add(CharacterMotor& motor) {
  if (std::find(_motors.begin(), _motors.end(), &motor) == _motors.end()) _motors.emplace_back(motor);
}

void MotorSystem::Remove(CharacterMotor& motor) {
  std::erase_if(_motors, [&](const Engine::Ref<CharacterMotor>& known) { return !known || known == &motor; });
}

void MotorSystem::Step() {
  const float step = _app->GetTime().FixedDeltaTime();
  // A copy: controllers may enable or disable motors while they are asked.
  const std::vector<Engine::Ref<CharacterMotor>> motors = _motors;
  for (const auto& known : motors) {
    CharacterMotor* motor = known.Get();
    if (motor == nullptr || !motor->IsActiveAndEnabled()) continue;
    Engine::Guarded(
        *motor, [&] { motor->Step(step); }, "its physics step");
  }
}

void MotorSystem::NoteShownPoses() {
  for (const auto& known : _motors) {
    if (CharacterMotor* motor = known.Get()) motor->NoteShownPose();
  }
}

void MotorSystem::ShowBetweenSteps() {
  const Engine::Time& time = _app->GetTime();
  const float step = time.FixedDeltaTime();
  if (!(step > 0)) return;
  const double behind = time.TimeAsDouble() - static_cast<double>(time.FixedTime());
  const float fraction = std::clamp(static_cast<float>(behind / step), 0.0f, 1.0f);
  for (const auto& known : _motors) {
    if (CharacterMotor* motor = known.Get()) motor->ShowBetweenSteps(fraction);
  }
}

}  // namespace Motor
