#pragma once
/// The clock seam and the engine's time: scaled and unscaled, the fixed physics step and the frame pacing target.
#include <chrono>
#include <cstdint>

namespace Engine {

/// Where real time comes from. The desktop reads the system's steady clock; tests and headless runs
/// advance a simulated one, so a run repeats exactly.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds since the clock was made.
  virtual double Now() const = 0;
};

class SteadyClock final : public Clock {
 public:
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
  }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

class SimulatedClock final : public Clock {
 public:
  double Now() const override { return _now; }
  void Advance(double seconds) { _now += seconds; }

 private:
  double _now = 0;
};

/// Game time for one Application. Scaled time stops while the scale is 0; unscaled time does not.
/// Inside a physics step DeltaTime() is the fixed step, as callbacks there expect.
class Time {
 public:
  static constexpr float MaximumDeltaTime = 0.1f;  ///< A stall is never raced through.

  explicit Time(const Clock& clock) : _clock(&clock) {}

  /// The time of the Application alive now, for code that has no object at hand; set by the Application.
  static const Time& Current() { return *_current; }
  static void SetCurrent(const Time* time) { _current = time; }

  float DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
  float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
  /// Scaled seconds since start-up, at the start of this frame (or of this physics step).
  float GetTime() const { return _inFixedStep ? static_cast<float>(_fixedTime) : static_cast<float>(_time); }
  double TimeAsDouble() const { return _time; }
  float UnscaledTime() const { return static_cast<float>(_unscaledTime); }
  /// Real seconds since start-up, read now (not at the frame's start).
  float RealtimeSinceStartup() const { return static_cast<float>(_clock->Now() - _startup); }
  double RealtimeAsDouble() const { return _clock->Now() - _startup; }

  float TimeScale() const { return _timeScale; }
  /// A negative scale is refused with an error in the log.
  void SetTimeScale(float scale);

  /// Seconds of game time a physics step covers; 0 means no steps.
  float FixedDeltaTime() const { return _fixedDeltaTime; }
  void SetFixedDeltaTime(float seconds);
  float FixedTime() const { return static_cast<float>(_fixedTime); }

  /// Frames a second the window paces itself to; -1 leaves it to the display.
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

  std::int64_t FrameCount() const { return _frameCount; }

  // Driven by the Application's frame loop.
  /// Starts a frame: reads the clock, caps the frame's time and advances both times.
  void BeginFrame();
  /// Starts a frame of exactly unscaledSeconds (before capping), whatever the clock says.
  void BeginFrame(double unscaledSeconds);
  /// True while this frame still owes a physics step of FixedDeltaTime(); advances the fixed time by it.
  bool NextPhysicsStep();
  void BeginFixedStep();
  void EndFixedStep();

 private:
  inline static const Time* _current = nullptr;
  const Clock* _clock;
  double _startup = 0;
  double _lastReading = -1;
  double _time = 0;
  double _unscaledTime = 0;
  double _fixedTime = 0;
  float _deltaTime = 0;
  float _unscaledDeltaTime = 0;
  float _timeScale = 1;
  float _fixedDeltaTime = 0.02f;
  int _targetFrameRate = -1;
  bool _inFixedStep = false;
  std::int64_t _frameCount = 0;
};

}  // namespace Engine
