#pragma once
/// ParticleSystem: small camera-facing quads born at its object, in bursts and at a rate, that fly, fall, fade and
/// shrink over their lifetime, in world space (left behind as the object moves) or in the object's own space.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/graphics/color_field.h"
#include "engine/graphics/render_component.h"
#include "engine/graphics/texture.h"

namespace Engine {

enum class SimulationSpace { Local, World };
template <>
struct EnumNames<SimulationSpace> {
  static constexpr std::array<std::pair<SimulationSpace, std::string_view>, 2> values{
      {{SimulationSpace::Local, "Local"}, {SimulationSpace::World, "World"}}};
};

/// Where particles are born and which way they fly.
enum class EmitShape {
  Cone,   ///< From a disc of the radius across the object's +Z, within angle degrees of +Z.
  Sphere  ///< From a ball of the radius, outwards.
};
template <>
struct EnumNames<EmitShape> {
  static constexpr std::array<std::pair<EmitShape, std::string_view>, 2> values{
      {{EmitShape::Cone, "Cone"}, {EmitShape::Sphere, "Sphere"}}};
};

/// What a system does once it has stopped and its last particle has gone.
enum class StopAction { None, Disable, Destroy };
template <>
struct EnumNames<StopAction> {
  static constexpr std::array<std::pair<StopAction, std::string_view>, 3> values{
      {{StopAction::None, "None"}, {StopAction::Disable, "Disable"}, {StopAction::Destroy, "Destroy"}}};
};

struct ParticleBurst {
  static void Describe(Type<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
  }
  float time = 0;  ///< Seconds into each cycle.
  int count = 10;
};

class ParticleSystem : public RenderComponent {
 public:
  static void Describe(Type<ParticleSystem>& type);

  /// Copies original (a template's root or a live object) to position as a root object and plays every system in
  /// the copy once; the copy destroys itself when the last of them has finished. Returns the copy.
  static SceneObject& PlayOneShot(Application& app, const SceneObject& original, const Vector3& position);

  float duration = 1;  ///< Seconds of one cycle of emission.
  bool looping = false;
  bool playOnStart = true;
  Vector2 lifetime{1, 1};  ///< Seconds each particle lives, between the two at random.
  Vector2 speed{5, 5};     ///< World units a second at birth.
  Vector2 size{0.5f, 0.5f};
  float endSize = 1;  ///< Size at the end of its life, as a share of its size at birth.
  Color startColor = Color::White;
  Color endColor{1, 1, 1, 0};  ///< Colour over the lifetime goes from startColor to this.
  float gravity = 0;           ///< Times the world's 9.81 units a second squared, downwards.
  float rate = 10;             ///< Particles a second while playing.
  std::vector<ParticleBurst> bursts;
  EmitShape shape = EmitShape::Cone;
  float angle = 25;  ///< Degrees of the cone.
  float radius = 0;
  SimulationSpace space = SimulationSpace::World;
  int maxParticles = 1000;
  Ref<Texture> texture;  ///< Empty: a soft round dot.
  StopAction stopAction = StopAction::None;

  /// Starts emitting (again from the start of a cycle), with the systems below when withChildren.
  void Play(bool withChildren = true);
  /// Stops emitting; living particles fly on unless clear.
  void Stop(bool withChildren = true, bool clear = false);
  /// Removes every living particle.
  void Clear(bool withChildren = true);
  /// Emitting, or not yet done with the particles it emitted.
  bool IsPlaying() const { return _playing; }
  bool IsEmitting() const { return _emitting; }
  bool IsAlive() const { return _playing || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  /// Adds count particles at once.
  void Emit(int count);

  Bounds WorldBounds() const override { return _bounds; }
  void Collect(std::vector<DrawItem>& items, const DrawView& view) override;

 protected:
  std::string_view DefaultMaterialPath() const override { return "materials/particle"; }

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age;
    float lifetime;
    float size;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void Simulate(float seconds);
  void Spawn();
  template <typename F>
  void ForSelfAndChildren(bool withChildren, F&& action);

  Random _random;
  std::vector<Particle> _particles;
  bool _playing = false;
  bool _emitting = false;
  float _cycleTime = 0;
  float _owed = 0;  // particles due by the rate, not yet born
  std::vector<bool> _burstsDone;
  Bounds _bounds;
  Mesh _mesh;
  std::vector<MeshVertex> _vertices;  // the storage the mesh gave back, filled again next frame
  std::vector<std::uint32_t> _indices;
  PropertyValues _drawValues;
};

}  // namespace Engine
