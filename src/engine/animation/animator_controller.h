#pragma once
/// AnimatorController: a state machine of clips that Animators run: named parameters, states that each play a
/// clip, and transitions between them on conditions of the parameters. A JSON data asset
/// ({"type": "AnimatorController", ...}), shared by every Animator that names it.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/assets.h"

namespace Engine {

enum class ParameterType {
  Bool,
  Float,
  Trigger,  ///< A bool that a transition using it clears.
};

template <>
struct EnumNames<ParameterType> {
  static constexpr std::array<std::pair<ParameterType, std::string_view>, 3> values{
      {{ParameterType::Bool, "Bool"}, {ParameterType::Float, "Float"}, {ParameterType::Trigger, "Trigger"}}};
};

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  float initial = 0;  ///< For a bool or trigger, anything but 0 is set.

  static void Describe(Type<AnimatorParameter>& type);
};

enum class ConditionTest {
  If,       ///< The bool or trigger is set.
  IfNot,    ///< The bool is not set.
  Greater,  ///< The float is above the threshold.
  Less,     ///< The float is below the threshold.
};

template <>
struct EnumNames<ConditionTest> {
  static constexpr std::array<std::pair<ConditionTest, std::string_view>, 4> values{
      {{ConditionTest::If, "If"},
       {ConditionTest::IfNot, "IfNot"},
       {ConditionTest::Greater, "Greater"},
       {ConditionTest::Less, "Less"}}};
};

struct AnimatorCondition {
  std::string parameter;
  ConditionTest test = ConditionTest::If;
  float threshold = 0;

  static void Describe(Type<AnimatorCondition>& type);
};

struct AnimatorState {
  std::string name;
  Ref<AnimationClip> clip;
  float speed = 1;

  static void Describe(Type<AnimatorState>& type);
};

/// Taken when every condition holds and, with an exit time, once the state has played that fraction of its clip.
/// With no conditions the exit time is 1 unless given: the next state follows the clip's end.
struct AnimatorTransition {
  std::string from;  ///< "" for any state but the target itself.
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;
  float duration = 0.25f;  ///< Seconds of cross-fade.

  static void Describe(Type<AnimatorTransition>& type);
};

class AnimatorController final : public Asset {
 public:
  static void Describe(Type<AnimatorController>& type);

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::string initialState;  ///< "" for the first state.
  std::vector<AnimatorTransition> transitions;

  /// Works out the names once; one that names nothing is logged and its transition or condition left out. A
  /// controller made in code calls it after filling in.
  void Build();
  void OnLoaded() override { Build(); }

  /// Indices into parameters and states; -1 for none.
  int ParameterIndex(std::string_view name) const;
  int StateIndex(std::string_view name) const;
  int InitialStateIndex() const { return _initial; }

  struct ResolvedCondition {
    int parameter;
    ConditionTest test;
    float threshold;
  };
  struct ResolvedTransition {
    int from;  ///< -1: any state.
    int to;
    std::vector<ResolvedCondition> conditions;
    std::optional<float> exitTime;
    float duration;
  };
  /// In the order given; the first that may be taken is.
  const std::vector<ResolvedTransition>& Resolved() const { return _resolved; }

 private:
  std::vector<ResolvedTransition> _resolved;
  int _initial = -1;
};

}  // namespace Engine
