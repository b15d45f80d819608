#pragma once
/// Fields of whole-number pairs and of curves in content: a pair as [x, y], a curve as a list of keys, each
/// [time, value] or [time, value, inTangent, outTangent].
#include <glm/vec2.hpp>
#include <string_view>

#include "engine/core/curve.h"
#include "engine/core/value.h"
#include "engine/scene/type.h"

namespace Engine {

template <>
struct FieldCodec<glm::ivec2> {
  static constexpr std::string_view expected = "an array of 2 whole numbers";
  static void Read(glm::ivec2& field, const Value& value, LoadContext& context);
  static Value Write(const glm::ivec2& field);
};

template <>
struct FieldCodec<AnimationCurve> {
  static constexpr std::string_view expected = "an array of [time, value] or [time, value, inTangent, outTangent]";
  static void Read(AnimationCurve& field, const Value& value, LoadContext& context);
  static Value Write(const AnimationCurve& field);
};

}  // namespace Engine
