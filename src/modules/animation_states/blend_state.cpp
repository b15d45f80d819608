/*
 * Turns one parameter into a weight per clip and keeps the clips in step by counting passes
 * instead of seconds. SetParameter gives weight to at most two neighbouring children, and Length,
 * Heaviest and Sample read those weights. Advance converts seconds to passes with the blended
 * length, so a new parameter changes the pace but leaves the phase where it was.
 */
#include "modules/animation_states/blend_state.h"

#include <algorithm>

namespace AnimationStates {

BlendState::BlendState(std::vector<BlendChild> children, std::vector<Engine::ClipBinding> bindings, float parameter)
    : _children(std::move(children)), _bindings(std::move(bindings)), _weights(_children.size(), 0.0f) {
  SetParameter(parameter);
}

void BlendState::SetParameter(float value) {
  _parameter = value;
  std::fill(_weights.begin(), _weights.end(), 0.0f);
  const std::size_t count = _children.size();
  if (count == 0) return;
  // Written as a negation so that a NaN parameter also ends here, with all the weight on the first
  // child.
  if (!(value > _children.front().threshold)) {
    _weights.front() = 1;
    return;
  }
  if (!(value < _children.back().threshold)) {
    _weights.back() = 1;
    return;
  }
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const float low = _children[i].threshold;
    const float high = _children[i + 1].threshold;
    if (value >= low && value < high) {
      // With thresholds 0 and 2 and a value of 0.5, t is 0.25 and the weights are 0.75 and 0.25.
      // Equal thresholds cannot divide by zero here, as no value is both >= low and < high.
      const float t = (value - low) / (high - low);
      _weights[i] = 1 - t;
      _weights[i + 1] = t;
      return;
    }
  }
}

bool BlendState::Plays(const std::vector<BlendChild>& children) const {
  if (children.size() != _children.size()) return false;
  // The same children given in another order are the same blend.
  return std::ranges::all_of(
      children, [&](const BlendChild& child) { return std::ranges::find(_children, child) != _children.end(); });
}

float BlendState::Length() const {
  float length = 0;
  for (std::size_t i = 0; i < _children.size(); ++i) {
    if (const Engine::AnimationClip* clip = _children[i].clip.Get()) length += _weights[i] * clip->Length();
  }
  return length;
}

std::size_t BlendState::Heaviest() const {
  return static_cast<std::size_t>(std::ranges::max_element(_weights) - _weights.begin());
}

bool BlendState::Holds() const {
  return std::ranges::none_of(_children, [](const BlendChild& child) { return child.clip && child.clip->Loops(); });
}

void BlendState::Advance(double seconds, bool first, std::vector<std::string>& events) {
  const float length = Length();
  const double passes = length > 0 ? seconds / length : (seconds > 0 ? 1 : 0);
  if (!_children.empty()) {
    const BlendChild& heaviest = _children[Heaviest()];
    if (const Engine::AnimationClip* clip = heaviest.clip.Get()) {
      // Passes are scaled to the heaviest clip's own seconds: going from 0.5 to 0.75 passes of a 2
      // second clip covers 1 to 1.5 seconds.
      const double span = clip->Length();
      clip->ForEachEventBetween(_passes * span, (_passes + passes) * span, first,
                                [&](const Engine::ClipEvent& event) { events.push_back(event.action); });
    }
  }
  _passes += passes;
}

void BlendState::Sample(Engine::PoseMixer& mixer, float weight) const {
  for (std::size_t i = 0; i < _children.size(); ++i) {
    const Engine::AnimationClip* clip = _children[i].clip.Get();
    if (clip == nullptr || !(_weights[i] > 0)) continue;
    mixer.AddClip(*clip, _bindings[i], clip->LocalTime(_passes * clip->Length()), weight * _weights[i]);
  }
}

}  // namespace AnimationStates
