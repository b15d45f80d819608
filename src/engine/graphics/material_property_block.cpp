/*
 * Keeps named values in a list searched from the front by canonical name, so different spellings
 * of one property share an entry. Setters go through Slot, which adds a missing name; getters go
 * through Find, which never does. Each setter replaces the whole value, so no old texture or
 * number stays behind when the kind changes.
 */
#include "engine/graphics/material_property_block.h"

#include "engine/graphics/shader.h"

namespace Engine {

PropertyValue& PropertyValues::Slot(std::string_view name) {
  const std::string_view canonical = CanonicalPropertyName(name);
  for (auto& [key, value] : _values) {
    if (key == canonical) return value;
  }
  // A new name goes at the end, and the setters fill its value at once.
  return _values.emplace_back(std::string(canonical), PropertyValue{}).second;
}

const PropertyValue* PropertyValues::Find(std::string_view name) const {
  const std::string_view canonical = CanonicalPropertyName(name);
  for (const auto& [key, value] : _values) {
    if (key == canonical) return &value;
  }
  return nullptr;
}

void PropertyValues::SetFloat(std::string_view name, float value) {
  PropertyValue& slot = Slot(name);
  // The number sits in x with the rest zero, so GetVector on a float of 2 gives (2, 0, 0, 0).
  slot = PropertyValue{PropertyValue::Kind::Float, Vector4(value, 0, 0, 0), {}};
}

void PropertyValues::SetColor(std::string_view name, const Color& value) {
  SetVector(name, Vector4(value.r, value.g, value.b, value.a));
}

void PropertyValues::SetVector(std::string_view name, const Vector4& value) {
  PropertyValue& slot = Slot(name);
  slot = PropertyValue{PropertyValue::Kind::Vector, value, {}};
}

void PropertyValues::SetTexture(std::string_view name, Ref<Texture> texture) {
  PropertyValue& slot = Slot(name);
  slot = PropertyValue{PropertyValue::Kind::Texture, Vector4(0), std::move(texture)};
}

std::optional<float> PropertyValues::GetFloat(std::string_view name) const {
  const PropertyValue* value = Find(name);
  // A vector read as a float gives its x; only a texture or a missing name gives nothing.
  if (value == nullptr || value->kind == PropertyValue::Kind::Texture) return std::nullopt;
  return value->vector.x;
}

std::optional<Color> PropertyValues::GetColor(std::string_view name) const {
  const auto vector = GetVector(name);
  if (!vector) return std::nullopt;
  return Color{vector->x, vector->y, vector->z, vector->w};
}

std::optional<Vector4> PropertyValues::GetVector(std::string_view name) const {
  const PropertyValue* value = Find(name);
  if (value == nullptr || value->kind == PropertyValue::Kind::Texture) return std::nullopt;
  return value->vector;
}

std::optional<Ref<Texture>> PropertyValues::GetTexture(std::string_view name) const {
  const PropertyValue* value = Find(name);
  // Nothing means unset or another kind; a texture set to none still comes back, as an empty Ref.
  if (value == nullptr || value->kind != PropertyValue::Kind::Texture) return std::nullopt;
  return value->texture;
}

}  // namespace Engine
