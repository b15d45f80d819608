/*
 * Declares the state for a single clip, whose changing value is the seconds played: passes are
 * worked out from it, and Rewind sets it back to 0.
 */
#pragma once
/// ClipState: a State that plays one clip.
#include "engine/animation/animation_clip.h"
#include "modules/animation_states/state.h"

namespace AnimationStates {

class ClipState final : public State {
 public:
  ClipState(const Engine::AnimationClip& clip, Engine::ClipBinding binding);

  const Engine::AnimationClip& Clip() const { return *_clip; }
  /// Seconds played since the state was started, unwrapped.
  double Time() const { return _time; }
  double NormalizedTime() const override;
  float Length() const override { return _clip->Length(); }

 private:
  void Advance(double seconds, bool first, std::vector<std::string>& events) override;
  void Sample(Engine::PoseMixer& mixer, float weight) const override;
  void Rewind() override { _time = 0; }
  // Decides how StatePlayer::Tick finds an end: a clip that does not loop ends on reaching one
  // pass, a looping one at each whole pass.
  bool Holds() const override { return !_clip->Loops(); }

  Engine::Ref<const Engine::AnimationClip> _clip;
  Engine::ClipBinding _binding;
  double _time = 0;
};

}  // namespace AnimationStates
