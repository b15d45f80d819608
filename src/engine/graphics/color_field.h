#pragma once
/// How content writes a colour: an array of three or four numbers, red, green, blue and an optional alpha.
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/type.h"

namespace Engine {

template <>
struct FieldCodec<Color> {
  static constexpr std::string_view expected = "an array of 3 or 4 numbers (red, green, blue, alpha)";
  static void Read(Color& field, const Value& value, LoadContext& context) {
    if (!value.IsArray() || (value.Size() != 3 && value.Size() != 4)) context.Fail(expected);
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < value.Size(); ++i) {
      const Value& element = value.AsArray()[i];
      if (!element.IsNumber()) context.Fail(expected);
      channels[i] = static_cast<float>(element.AsNumber());
    }
    field = Color{channels[0], channels[1], channels[2], channels[3]};
  }
  static Value Write(const Color& field) {
    Value array = Value::Array();
    for (float channel : {field.r, field.g, field.b, field.a}) array.Push(static_cast<double>(channel));
    return array;
  }
};

}  // namespace Engine
