#pragma once
/// BlendState: a State that blends clips by one parameter (see BlendTransition), all playing in step.
#include <vector>

#include "modules/animation_states/state.h"
#include "modules/animation_states/transitions.h"

namespace AnimationStates {

class BlendState final : public State {
 public:
  /// children sorted by threshold; bindings in the same order.
  BlendState(std::vector<BlendChild> children, std::vector<Engine::ClipBinding> bindings, float parameter);

  float Parameter() const { return _parameter; }
  void SetParameter(float value);
  /// The share of the blend that child index has now, in the order of increasing threshold.
  float ChildWeight(std::size_t index) const { return _weights.at(index); }
  std::size_t ChildCount() const { return _children.size(); }
  /// Whether this state plays exactly these clips at these thresholds.
  bool Plays(const std::vector<BlendChild>& children) const;

  double NormalizedTime() const override { return _passes; }
  /// The children's lengths, weighted as the blend is now.
  float Length() const override;

 private:
  void Advance(double seconds, bool first, std::vector<std::string>& events) override;
  void Sample(Engine::PoseMixer& mixer, float weight) const override;
  void Rewind() override { _passes = 0; }
  bool Holds() const override;
  std::size_t Heaviest() const;

  std::vector<BlendChild> _children;
  std::vector<Engine::ClipBinding> _bindings;
  std::vector<float> _weights;
  float _parameter = 0;
  double _passes = 0;
};

}  // namespace AnimationStates
