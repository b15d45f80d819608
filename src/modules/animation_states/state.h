#pragma once
/// State: one thing a StatePlayer can play, a clip or a blend, with its weight in the pose, its time and the
/// callbacks its play calls. The player owns its states; others hold a Ref, which reads as empty once the player
/// has gone.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/pose_mixer.h"
#include "engine/core/ref.h"

namespace AnimationStates {

class StatePlayer;

class State : public Engine::Object {
 public:
  /// This state's share of the pose, 0 to 1.
  float Weight() const { return _weight; }
  /// The state being faded in, or held, by the last Play.
  bool IsCurrent() const { return _current; }
  /// Passes played since the state was started: 1 at the end of the first.
  virtual double NormalizedTime() const = 0;
  /// Seconds one pass lasts at speed 1.
  virtual float Length() const = 0;
  /// Multiplies the player's speed; set by each Play from the transition.
  float speed = 1;

  /// Called once, when the current play of the state first reaches the end of a pass. Each Play of the state
  /// clears the callbacks, so that the caller gives them again.
  State& OnEnd(std::function<void()> action);
  /// As OnEnd, but dropped once owner has gone, so that action may use owner.
  State& OnEnd(const Engine::Object& owner, std::function<void()> action);
  /// Called each time the play passes a clip event of that name (besides the components' actions of that name).
  State& OnEvent(std::string name, std::function<void()> action);
  State& OnEvent(const Engine::Object& owner, std::string name, std::function<void()> action);

 protected:
  friend class StatePlayer;

  /// Moves the time on by seconds of play and adds the names of the events passed.
  virtual void Advance(double seconds, bool first, std::vector<std::string>& events) = 0;
  virtual void Sample(Engine::PoseMixer& mixer, float weight) const = 0;
  /// Back to the start of its first pass.
  virtual void Rewind() = 0;
  /// Whether a play that is at the end of the first pass is over: a clip that does not loop.
  virtual bool Holds() const = 0;

 private:
  struct Callback {
    Engine::Ref<Engine::Object> owner;
    bool owned = false;
    std::string name;  ///< Of the event; empty for the end.
    std::function<void()> action;
  };

  /// Callbacks are kept per play.
  void ClearCallbacks() { _callbacks.clear(); }

  float _weight = 0;
  float _fadeSpeed = 0;  ///< Weight per second towards 1 when current, else towards 0.
  bool _current = false;
  bool _fresh = true;  ///< Not advanced since it was rewound: an event at the very start still fires.
  std::vector<Callback> _callbacks;
};

}  // namespace AnimationStates
