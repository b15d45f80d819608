/*
 * Simulates particles on the CPU and hands them to the renderer as one mesh of quads. Each frame
 * Simulate ages and moves the living, removes the expired, emits new ones, runs the stop action
 * once everything has ended, and recomputes the world bounds. Collect then rebuilds the quads from
 * the same particle list. Playing and emitting are separate states: emission can end while the
 * system goes on playing until its last particle has gone.
 */
#include "engine/graphics/particle_system.h"

#include <algorithm>
#include <climits>

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace {

constexpr float worldGravity = 9.81f;

/// Destroys the copy that ParticleSystem::PlayOneShot made once none of its systems is alive.
class OneShotEffect : public Component {
 private:
  void OnFrame() override {
    for (const ParticleSystem* system : GetSceneObject().GetComponentsInChildren<ParticleSystem>(true)) {
      if (system->IsAlive()) return;
    }
    App().Destroy(GetSceneObject());
  }
};

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Base<RenderComponent>()
      .Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnStart", &ParticleSystem::playOnStart)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("speed", &ParticleSystem::speed)
      .Field("size", &ParticleSystem::size)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("rate", &ParticleSystem::rate)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shape", &ParticleSystem::shape)
      .Field("angle", &ParticleSystem::angle)
      .Field("radius", &ParticleSystem::radius)
      .Field("space", &ParticleSystem::space)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("texture", &ParticleSystem::texture)
      .Field("stopAction", &ParticleSystem::stopAction);
}

// Looping is turned off so that every system can finish, and the stop actions are cleared so that
// none disables or destroys its object while others still run. The loop already visits each
// system, hence Play(false).
SceneObject& ParticleSystem::PlayOneShot(Application& app, const SceneObject& original, const Vector3& position) {
  SceneObject& copy = app.Instantiate(original, position, Math::Identity());
  copy.SetActive(true);
  for (ParticleSystem* system : copy.GetComponentsInChildren<ParticleSystem>(true)) {
    system->looping = false;
    system->stopAction = StopAction::None;
    system->Play(false);
  }
  // Added after the systems are playing, so its first check finds them alive.
  copy.AddComponent<OneShotEffect>();
  return copy;
}

template <typename F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& action) {
  if (!withChildren) {
    action(*this);
    return;
  }
  for (ParticleSystem* system : GetSceneObject().GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::OnCreate() {
  _random.SetSeed(static_cast<std::uint64_t>(App().GetRandom().Range(1, INT_MAX)));
  _bounds = Bounds{GetTransform().Position(), Vector3(0)};
}

void ParticleSystem::OnStart() {
  // A system that was played before its start is left alone; playing it again would reset its
  // cycle.
  if (playOnStart && !_playing) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  // Restarts the cycle without removing living particles. The burst flags are sized here, and
  // Simulate ignores bursts beyond that size, so one added later waits until the flags are next
  // reassigned.
  ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
    system._playing = true;
    system._emitting = true;
    system._cycleTime = 0;
    system._owed = 0;
    system._burstsDone.assign(system.bursts.size(), false);
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForSelfAndChildren(withChildren, [clear](ParticleSystem& system) {
    // Only emission ends here. The playing flag stays set until Simulate finds no particles left,
    // and that is where the stop action runs, even after a clear.
    system._emitting = false;
    if (clear) system._particles.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  // At the limit a birth is dropped, not postponed.
  if (static_cast<int>(_particles.size()) >= maxParticles) return;
  Vector3 position(0);
  Vector3 direction(0, 0, 1);
  if (shape == EmitShape::Sphere) {
    direction = _random.OnUnitSphere();
    // The offset runs along the flight direction, so particles head straight away from the centre.
    position = direction * (radius * _random.Value());
  } else {
    const Vector2 disc = _random.InsideUnitCircle() * radius;
    position = Vector3(disc.x, disc.y, 0);
    // Uniform over the cone's cap: cos of the tilt drawn between cos(angle) and 1.
    const float cosine = Math::Lerp(std::cos(angle * Math::Deg2Rad), 1.0f, _random.Value());
    // Rounding can push the cosine just past 1; the floor keeps the square root from yielding NaN.
    const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
    const float turn = _random.Range(0.0f, 2 * Math::Pi);
    direction = Vector3(std::cos(turn) * sine, std::sin(turn) * sine, cosine);
  }
  const float velocity = _random.Range(speed.x, speed.y);
  // The minimum lifetime keeps Collect's division of age by lifetime finite.
  Particle particle{position, direction * velocity, 0, std::max(_random.Range(lifetime.x, lifetime.y), 1e-3f),
                    _random.Range(size.x, size.y)};
  // World particles take the object's pose once, at birth, and ignore its later moves. Velocity is
  // only rotated, so the object's scale does not change the speed.
  if (space == SimulationSpace::World) {
    const Transform& transform = GetTransform();
    particle.position = transform.TransformPoint(particle.position);
    particle.velocity = transform.Rotation() * particle.velocity;
  }
  _particles.push_back(particle);
}

void ParticleSystem::OnFrame() { Simulate(App().GetTime().DeltaTime()); }

void ParticleSystem::Simulate(float seconds) {
  const Vector3 fall(0, -worldGravity * gravity, 0);
  // In local space, gravity still points down the world.
  const Vector3 localFall = space == SimulationSpace::Local ? GetTransform().InverseTransformDirection(fall) : fall;
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity += localFall * seconds;
    particle.position += particle.velocity * seconds;
  }
  // Expired particles go before emission, which frees room under maxParticles for this frame's
  // births. Those newborns first move in the next step.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (_emitting) {
    const float before = _cycleTime;
    _cycleTime += seconds;
    for (std::size_t i = 0; i < bursts.size() && i < _burstsDone.size(); ++i) {
      if (!_burstsDone[i] && bursts[i].time <= _cycleTime && (bursts[i].time >= before || before == 0)) {
        _burstsDone[i] = true;
        Emit(bursts[i].count);
      }
    }
    // Counts only the part of the step before the cycle's end. With duration 1, 0.95 already
    // elapsed and a step of 0.1, about 0.05 seconds count, so a rate of 100 owes 5 particles, not
    // 10.
    const float emitting = std::min(seconds, std::max(0.0f, duration - before));
    _owed += rate * (looping ? seconds : emitting);
    // The fraction carries over between frames: a rate of 10 with steps of 0.016 adds 0.16 a
    // frame, so a particle is born on the seventh, leaving 0.12. The debt falls even when Spawn
    // refuses, so no backlog builds up at the limit.
    while (_owed >= 1) {
      Spawn();
      _owed -= 1;
    }
    if (_cycleTime >= duration) {
      if (looping) {
        _cycleTime = std::fmod(_cycleTime, std::max(duration, 1e-3f));
        _burstsDone.assign(bursts.size(), false);
      } else {
        _emitting = false;
      }
    }
  }
  // Clearing the flag first makes the stop action run once per Play. Particles from Emit on a
  // system that was never played trigger none.
  if (!_emitting && _particles.empty() && _playing) {
    _playing = false;
    if (stopAction == StopAction::Disable) GetSceneObject().SetActive(false);
    if (stopAction == StopAction::Destroy) App().Destroy(GetSceneObject());
  }

  // Bounds in the world, for culling.
  const Matrix4 toWorld = space == SimulationSpace::Local ? GetTransform().LocalToWorld() : Matrix4(1);
  _bounds = Bounds{Vector3(toWorld[3]), Vector3(0)};
  bool first = true;
  float largest = 0;
  for (const Particle& particle : _particles) {
    const Vector3 world = Vector3(toWorld * Vector4(particle.position, 1));
    // The first particle replaces the placeholder point, which would otherwise stretch the box.
    if (first) _bounds = Bounds{world, Vector3(0)};
    first = false;
    _bounds.Encapsulate(world);
    // Takes the larger of the birth and end sizes, so the padding covers growth: size 0.5 with
    // endSize 2 pads by 1.
    largest = std::max(largest, particle.size * std::max(1.0f, endSize));
  }
  _bounds.extents += Vector3(largest);
}

void ParticleSystem::Collect(std::vector<DrawItem>& items, const DrawView&) {
  if (_particles.empty()) return;
  const Material* material = DrawMaterial(0);
  if (material == nullptr) return;
  // Both buffers are empty here, since SwapDynamic clears what it hands back, so the indices below
  // count from 0.
  std::vector<MeshVertex>& vertices = _vertices;
  std::vector<std::uint32_t>& indices = _indices;
  vertices.reserve(_particles.size() * 4);
  indices.reserve(_particles.size() * 6);
  // Each corner carries the particle's centre; the shader spreads it across the camera's view by the corner
  // (in normal.xy) and the size (in normal.z).
  const Vector2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  // V is 1 at the lower corners because the image's origin is its top left.
  const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (const Particle& particle : _particles) {
    const float t = Math::Clamp01(particle.age / particle.lifetime);
    const Color color = Color::Lerp(startColor, endColor, t);
    const float drawn = particle.size * Math::Lerp(1.0f, endSize, t);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (int corner = 0; corner < 4; ++corner) {
      vertices.push_back(MeshVertex{particle.position, Vector3(corners[corner], drawn), uvs[corner], color});
    }
    // Two triangles share the diagonal; the second particle, with first at 4, adds 4, 5, 6 and 4,
    // 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  _mesh.SwapDynamic(vertices, indices);
  MaterialPropertyBlock block;
  GetPropertyBlock(block, 0);
  // Starts again from the renderer's own values each time, so a texture set for an earlier frame
  // does not linger once it is removed.
  _drawValues = block;
  if (texture) _drawValues.SetTexture("_MainTex", texture);
  _drawValues.SetFloat("_SoftDot", texture ? 0.0f : 1.0f);
  const Matrix4 toWorld = space == SimulationSpace::Local ? GetTransform().LocalToWorld() : Matrix4(1);
  // The item points at members, not locals, so they outlive this call; the next Collect that draws
  // overwrites them. The centre comes from _bounds because SwapDynamic leaves the mesh's own
  // bounds untouched.
  items.push_back(DrawItem{&_mesh, material, &_drawValues, toWorld, _bounds.center});
}

}  // namespace Engine
