/*
 * Converts integer pairs and animation curves between their field types and content values. Read
 * checks the shape of the value and reports a mismatch through the context's Fail, which does not
 * return, so the code after each check relies on it. Write produces arrays of the shapes that Read
 * accepts.
 */
#include "engine/scene/field_codecs.h"

#include <cstdint>
#include <exception>
#include <limits>

namespace Engine {

void FieldCodec<glm::ivec2>::Read(glm::ivec2& field, const Value& value, LoadContext& context) {
  if (!value.IsArray() || value.Size() != 2) context.Fail(expected);
  for (int i = 0; i < 2; ++i) {
    const Value& element = value.AsArray()[static_cast<std::size_t>(i)];
    if (!element.IsNumber()) context.Fail(expected);
    std::int64_t number = 0;
    try {
      number = element.AsInteger();
    } catch (const std::exception&) {
      context.Fail(expected);
    }
    // 3000000000 fits in 64 bits but lies above the int maximum of 2147483647, so it fails here
    // instead of being changed by the cast below.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
      context.Fail("an array of 2 whole numbers in range");
    }
    field[i] = static_cast<int>(number);
  }
}

Value FieldCodec<glm::ivec2>::Write(const glm::ivec2& field) {
  Value array = Value::Array();
  array.Push(static_cast<std::int64_t>(field.x));
  array.Push(static_cast<std::int64_t>(field.y));
  return array;
}

void FieldCodec<AnimationCurve>::Read(AnimationCurve& field, const Value& value, LoadContext& context) {
  if (!value.IsArray()) context.Fail(expected);
  std::vector<Keyframe> keys;
  for (const Value& key : value.AsArray()) {
    if (!key.IsArray() || (key.Size() != 2 && key.Size() != 4)) context.Fail(expected);
    float numbers[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < key.Size(); ++i) {
      if (!key.AsArray()[i].IsNumber()) context.Fail(expected);
      numbers[i] = static_cast<float>(key.AsArray()[i].AsNumber());
    }
    keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
  }
  // Assigned only after every key has passed, so a fault leaves the field as it was. [0.5, 2]
  // becomes time 0.5, value 2 and both tangents 0.
  field = AnimationCurve(std::move(keys));
}

Value FieldCodec<AnimationCurve>::Write(const AnimationCurve& field) {
  Value array = Value::Array();
  for (const Keyframe& key : field.Keys()) {
    Value item = Value::Array();
    for (const float number : {key.time, key.value, key.inTangent, key.outTangent}) {
      item.Push(static_cast<double>(number));
    }
    array.Push(std::move(item));
  }
  return array;
}

}  // namespace Engine
