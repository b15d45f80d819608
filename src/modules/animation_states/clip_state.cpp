/*
 * Plays one clip by summing seconds without wrapping them; LocalTime maps that sum to a time in
 * the clip when the pose is sampled.
 */
#include "modules/animation_states/clip_state.h"

namespace AnimationStates {

ClipState::ClipState(const Engine::AnimationClip& clip, Engine::ClipBinding binding)
    : _clip(&clip), _binding(std::move(binding)) {}

double ClipState::NormalizedTime() const {
  const float length = _clip->Length();
  if (length > 0) return _time / length;
  // A clip of no length counts as one full pass after any positive step, so its end is still
  // reached without a division by zero.
  return _time > 0 ? 1 : 0;
}

void ClipState::Advance(double seconds, bool first, std::vector<std::string>& events) {
  _clip->ForEachEventBetween(_time, _time + seconds, first,
                             [&](const Engine::ClipEvent& event) { events.push_back(event.action); });
  _time += seconds;
}

void ClipState::Sample(Engine::PoseMixer& mixer, float weight) const {
  mixer.AddClip(*_clip, _binding, _clip->LocalTime(_time), weight);
}

}  // namespace AnimationStates
