#pragma once
/// The steps a container drives for the services bound to these interfaces: once after its context is built,
/// every frame, and once when the context goes.
namespace Injection {

/// Called once, after every installer of the context has run and its objects are injected.
class Initializable {
 public:
  virtual ~Initializable() = default;
  virtual void Initialize() = 0;
};

/// Called every frame, before the components' OnFrame.
class Tickable {
 public:
  virtual ~Tickable() = default;
  virtual void Tick() = 0;
};

/// Called every frame, after the components' OnLateFrame.
class LateTickable {
 public:
  virtual ~LateTickable() = default;
  virtual void LateTick() = 0;
};

/// Called once when the context goes (its scene unloads, or the application ends), while everything it
/// refers to still exists.
class Disposable {
 public:
  virtual ~Disposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Injection
