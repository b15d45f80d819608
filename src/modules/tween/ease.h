#pragma once
/// Ease: how a tween's progress runs over its time, from 0 at the start to 1 at the end.
#include <array>
#include <string_view>
#include <utility>

namespace Tweening {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  /// An even pace, as Linear.
  Flash,
};

/// The ease of a tween that sets none.
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The eased progress at t, the fraction of the time gone. Exactly 0 at t <= 0 and exactly 1 at t >= 1, so every
/// tween lands on its end value; between them Back and Elastic overshoot, going below 0 or above 1.
float Evaluate(Ease ease, float t);

}  // namespace Tweening

namespace Engine {
template <typename E>
struct EnumNames;

template <>
struct EnumNames<Tweening::Ease> {
  using E = Tweening::Ease;
  static constexpr std::array<std::pair<E, std::string_view>, 32> values{{
      {E::Linear, "Linear"},           {E::InSine, "InSine"},
      {E::OutSine, "OutSine"},         {E::InOutSine, "InOutSine"},
      {E::InQuad, "InQuad"},           {E::OutQuad, "OutQuad"},
      {E::InOutQuad, "InOutQuad"},     {E::InCubic, "InCubic"},
      {E::OutCubic, "OutCubic"},       {E::InOutCubic, "InOutCubic"},
      {E::InQuart, "InQuart"},         {E::OutQuart, "OutQuart"},
      {E::InOutQuart, "InOutQuart"},   {E::InQuint, "InQuint"},
      {E::OutQuint, "OutQuint"},       {E::InOutQuint, "InOutQuint"},
      {E::InExpo, "InExpo"},           {E::OutExpo, "OutExpo"},
      {E::InOutExpo, "InOutExpo"},     {E::InCirc, "InCirc"},
      {E::OutCirc, "OutCirc"},         {E::InOutCirc, "InOutCirc"},
      {E::InBack, "InBack"},           {E::OutBack, "OutBack"},
      {E::InOutBack, "InOutBack"},     {E::InElastic, "InElastic"},
      {E::OutElastic, "OutElastic"},   {E::InOutElastic, "InOutElastic"},
      {E::InBounce, "InBounce"},       {E::OutBounce, "OutBounce"},
      {E::InOutBounce, "InOutBounce"}, {E::Flash, "Flash"},
  }};
};
}  // namespace Engine
