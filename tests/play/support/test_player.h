#pragma once
// A test player for the shipped game: it looks at the level as a person looks at the screen (where the faller is,
// what lies below, where the buttons are) and acts only through the pointer: it presses the buttons of the screens,
// holds the finger down to shoot and swipes to steer towards the gates and drones of its plan, around the platforms
// in its way. Its presses go to a sink: the engine's pointer queue, or real window events.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/pointer.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "gameplay/damageable/damageable.h"
#include "gameplay/enemy/enemy.h"
#include "gameplay/player/skarv_mover.h"
#include "gameplay/player/skarv_player.h"
#include "shell/level/level_manager.h"

namespace PlayTesting {

/// Where the test player's pointer events go; positions are screen pixels of the 1080x1920 screen, origin bottom
/// left.
class PointerSink {
 public:
  virtual ~PointerSink() = default;
  virtual void Send(Engine::PointerAction action, Engine::Vector2 at) = 0;
};

/// Straight into the engine's pointer queue, read at the next frame's input stage.
class QueueSink final : public PointerSink {
 public:
  explicit QueueSink(Engine::Application& app) : _app(&app) {}
  void Send(Engine::PointerAction action, Engine::Vector2 at) override { _app->GetPointer().Push({action, at}); }

 private:
  Engine::Application* _app;
};

/// What the player aims for on the way down, by the names of objects in the level.
struct Plan {
  /// Gates to fly through, each by its zone's path ("Dual shot gate 1/Gate"), in the order they come.
  std::vector<std::string> gates;
  /// Drones to land on, by path.
  std::vector<std::string> stomps;
  /// Stand still on this platform with the finger up, and wait there.
  std::optional<std::string> restOn;
  /// Also hang over every living drone below, to shoot it before coming within its reach.
  bool hunt = false;
};

class TestPlayer {
 public:
  TestPlayer(Engine::Application& app, PointerSink& sink, Plan plan = {})
      : _app(&app), _sink(&sink), _plan(std::move(plan)) {}

  void SetPlan(Plan plan) { _plan = std::move(plan); }

  /// Decides this frame's pointer events; call once before each step of the application.
  void Act() {
    Engine::Scene* level = _app->Scenes().ActiveScene();
    if (level == nullptr) return;
    auto* driver = Find<ArcadeIdle::Global::LevelManager>(*level);
    auto* faller = Find<Skarvel::Player::SkarvMover>(*level);
    if (driver == nullptr || faller == nullptr) return Lift();
    if (!driver->LevelRunning()) return PressButtons(*level);
    Steer(*level, *faller);
  }

  /// Presses the middle of a button that shows and takes presses; false when there is none by that name.
  bool PressButton(Engine::Scene& level, const std::string& name) {
    for (Engine::Button* button : Buttons(level)) {
      if (button->GetSceneObject().Name() != name) continue;
      Tap(CentreOf(button->GetSceneObject()));
      return true;
    }
    return false;
  }

 private:
  static constexpr float screenWidth = 1080;
  static constexpr float fingerY = 700;
  /// How far from the middle the faller can go, short of the walls (units).
  static constexpr float shaftHalfWidth = 4.3f;
  /// Units below the faller from which a hunted drone is aimed at.
  static constexpr float huntFrom = 4;

  template <typename T>
  static T* Find(Engine::Scene& scene) {
    for (Engine::SceneObject* root : scene.RootObjects()) {
      if (T* found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
  }
  std::vector<Engine::Button*> Buttons(Engine::Scene& level) {
    std::vector<Engine::Button*> shown;
    for (Engine::SceneObject* root : level.RootObjects()) {
      for (Engine::Button* button : root->GetComponentsInChildren<Engine::Button>()) {
        if (TakesPresses(*button)) shown.push_back(button);
      }
    }
    return shown;
  }
  /// Shown, and the topmost thing under its middle: what a finger there would press.
  bool TakesPresses(Engine::Button& button) {
    if (!button.interactable || !button.IsActiveAndEnabled()) return false;
    auto top = _app->Service<Engine::UiSystem>().ElementAt(CentreOf(button.GetSceneObject()));
    if (!top || !top->interactable || top->alpha <= 0.01f) return false;
    for (const Engine::SceneObject* at = &top->graphic->GetSceneObject(); at != nullptr; at = at->Parent()) {
      if (at == &button.GetSceneObject()) return true;
    }
    return false;
  }
  Engine::Vector2 CentreOf(const Engine::SceneObject& element) {
    _app->Service<Engine::UiSystem>().UpdateLayout();
    const auto corners = element.GetComponent<Engine::RectTransform>()->WorldCorners();
    return (Engine::Vector2(corners[0]) + Engine::Vector2(corners[2])) * 0.5f;
  }
  void Tap(Engine::Vector2 at) {
    Lift();
    _sink->Send(Engine::PointerAction::Down, at);
    _sink->Send(Engine::PointerAction::Up, at);
  }
  void Lift() {
    if (!_down) return;
    _sink->Send(Engine::PointerAction::Up, {_fingerX, fingerY});
    _down = false;
  }
  void PressButtons(Engine::Scene& level) {
    // Between screens the buttons wait for their panels to grow in; one press a second is what a person does.
    if (++_framesSinceTap < 60) return;
    for (Engine::Button* button : Buttons(level)) {
      _framesSinceTap = 0;
      Tap(CentreOf(button->GetSceneObject()));
      return;
    }
  }

  /// The x of what the plan aims at next below the faller, if anything.
  std::optional<float> Aim(Engine::Scene& level, const Engine::Vector3& at) {
    std::optional<float> aim;
    float nearest = 60;  // units below: nothing farther is looked at
    auto considerObject = [&](Engine::SceneObject* object, bool mustLive, float nearer = -0.5f) {
      if (object == nullptr || object->IsDestroying() || !object->ActiveInHierarchy()) return;
      if (mustLive) {
        auto* health = object->GetComponentInChildren<Skarvel::Damageable::Damageable>();
        if (health != nullptr && health->HealthFill() <= 0) return;
      }
      const Engine::Vector3 position = object->GetTransform().Position();
      const float below = at.y - position.y;
      if (below < nearer || below > nearest) return;
      nearest = below;
      aim = position.x;
    };
    auto consider = [&](const std::string& path, bool mustLive) { considerObject(level.Find(path), mustLive); };
    if (_plan.hunt) {
      for (Engine::SceneObject* root : level.RootObjects()) {
        for (auto* drone : root->GetComponentsInChildren<Skarvel::Enemy::Enemy>()) {
          // One already near is left to the bullets on their way; chasing it would fly into its reach.
          considerObject(&drone->GetSceneObject(), true, huntFrom);
        }
      }
    }
    for (const std::string& gate : _plan.gates) consider(gate, false);
    for (const std::string& drone : _plan.stomps) consider(drone, true);
    if (_plan.restOn) consider(*_plan.restOn, false);
    return aim;
  }

  struct Ledge {
    float left;
    float right;
    const Engine::SceneObject* object;
  };
  /// The solid thing straight below within reach, if any, with its x extent.
  std::optional<Ledge> Below(const Engine::Vector3& at, float reach) {
    Engine::QueryFilter filter;
    filter.triggers = Engine::QueryTriggers::Ignore;
    auto& physics = _app->Service<Engine::PhysicsWorld>();
    std::optional<Ledge> extent;
    for (float dx : {-0.35f, 0.0f, 0.35f}) {
      auto hit = physics.Raycast(at + Engine::Vector3(dx, -0.3f, 0), {0, -1, 0}, reach, filter);
      if (!hit) continue;
      Engine::SceneObject& object = hit->collider->GetSceneObject();
      if (object.GetComponentInParent<Skarvel::Enemy::Enemy>() != nullptr) continue;  // drones are shot or stomped
      auto* box = dynamic_cast<Engine::BoxCollider*>(hit->collider.Get());
      if (box == nullptr) continue;
      const float half = 0.5f * box->size.x * std::abs(object.GetTransform().LossyScale().x);
      const float centre = object.GetTransform().Position().x + box->center.x;
      extent = Ledge{centre - half, centre + half, &object};
    }
    return extent;
  }

  void Steer(Engine::Scene& level, Skarvel::Player::SkarvMover& faller) {
    const Engine::Vector3 at = faller.GetTransform().Position();
    float goal = Aim(level, at).value_or(at.x);
    const bool resting = _plan.restOn && level.Find(*_plan.restOn) != nullptr &&
                         std::abs(level.Find(*_plan.restOn)->GetTransform().Position().y - at.y) < 1.5f;
    if (resting && std::abs(goal - at.x) < 0.3f) return Lift();
    const Engine::SceneObject* restingPlace = _plan.restOn ? level.Find(*_plan.restOn) : nullptr;
    if (!resting) {
      auto ledge = Below(at, 7);
      // The platform to rest on is landed on, not steered round.
      for (const Engine::SceneObject* part = ledge ? ledge->object : nullptr; part != nullptr; part = part->Parent()) {
        if (part == restingPlace) ledge.reset();
        if (!ledge) break;
      }
      if (ledge) {
        // Off the platform's end nearer the goal, unless that end meets a wall.
        const float margin = 0.8f;
        if (goal > ledge->left - margin && goal < ledge->right + margin) {
          const float left = ledge->left - margin;
          const float right = ledge->right + margin;
          const bool leftOpen = left >= -shaftHalfWidth;
          const bool rightOpen = right <= shaftHalfWidth;
          const bool nearerLeft = goal - ledge->left < ledge->right - goal;
          goal = (leftOpen && (nearerLeft || !rightOpen)) ? left : right;
        }
      }
    }
    goal = std::clamp(goal, -shaftHalfWidth, shaftHalfWidth);
    auto* driver = level.RootObjects().empty() ? nullptr : Find<Skarvel::Player::SkarvPlayer>(level);
    const float strength = driver != nullptr ? driver->swerveStrength : 1;
    // The swipe asks for a share of full sideways speed: a proportional step with some damping of the speed now.
    const float ask = std::clamp((goal - at.x) * 0.8f - faller.CurrentVelocity().x * 0.05f, -1.0f, 1.0f);
    const float step = ask / strength;
    if (!_down || _fingerX + step < 60 || _fingerX + step > screenWidth - 60) {
      Lift();
      _fingerX = screenWidth / 2;
      _sink->Send(Engine::PointerAction::Down, {_fingerX, fingerY});
      _down = true;
      return;
    }
    _fingerX += step;
    _sink->Send(Engine::PointerAction::Move, {_fingerX, fingerY});
  }

  Engine::Application* _app;
  PointerSink* _sink;
  Plan _plan;
  bool _down = false;
  float _fingerX = screenWidth / 2;
  int _framesSinceTap = 60;
};

}  // namespace PlayTesting
