/*
 * Loads, saves, checks and looks up the property values of a material. Reading fixes each value's
 * kind at once but leaves textures empty until their references are resolved; OnLoaded then checks
 * names and kinds against the shader. The getters try the material's own value first and, except
 * for textures, the shader's default next.
 */
#include "engine/graphics/material.h"

#include <fmt/format.h>

namespace Engine {

// Replaces whatever field held. The JSON type alone picks the kind, as the shader isn't consulted
// here; a type other than number, array or string fails.
void FieldCodec<PropertyValues>::Read(PropertyValues& field, const Value& value, LoadContext& context) {
  if (!value.IsObject()) context.Fail(expected);
  field.Clear();
  for (const auto& [name, item] : value.Members()) {
    if (item.IsNumber()) {
      field.SetFloat(name, static_cast<float>(item.AsNumber()));
    } else if (item.IsArray()) {
      Color color;
      FieldCodec<Color>::Read(color, item, context);
      field.SetColor(name, color);
    } else if (item.IsString()) {
      // Set empty now, so that the property already has its place and its Texture kind before the
      // texture is found.
      field.SetTexture(name, {});
      context.Reference(item, ReferenceRequest{
                                  ReferenceKind::Asset,
                                  TypeName<Texture>(),
                                  [](Object* object) { return dynamic_cast<Texture*>(object) != nullptr; },
                                  [&field, name = name](Object* object) {
                                    field.SetTexture(name, Ref<Texture>(dynamic_cast<Texture*>(object)));
                                  },
                              });
    } else {
      context.Fail(expected);
    }
  }
}

Value FieldCodec<PropertyValues>::Write(const PropertyValues& field) {
  Value object = Value::Object();
  for (const auto& [name, value] : field.Values()) {
    Value written;
    switch (value.kind) {
      case PropertyValue::Kind::Float: written = static_cast<double>(value.vector.x); break;
      case PropertyValue::Kind::Vector:
        written = FieldCodec<Color>::Write(Color{value.vector.x, value.vector.y, value.vector.z, value.vector.w});
        break;
      case PropertyValue::Kind::Texture:
        // An empty texture leaves written at its default, and the name is still saved.
        if (const Texture* texture = value.texture.Get()) written = texture->Path();
        break;
    }
    object.Members().emplace_back(name, std::move(written));
  }
  return object;
}

void Material::Describe(Type<Material>& type) {
  type.Field("shader", &Material::_shader)
      .Field("properties", &Material::_values)
      .Field("blend", &Material::blend)
      .Field("cull", &Material::cull);
}

// Values are copied, so later changes to the clone's numbers leave this material alone, while
// shader and textures are referred to and not duplicated. The path isn't copied; only the name is
// kept, for DebugName.
std::unique_ptr<Material> Material::Clone() const {
  auto copy = std::make_unique<Material>(_shader);
  copy->_values = _values;
  copy->blend = blend;
  copy->cull = cull;
  copy->_copiedFrom = DebugName();
  return copy;
}

// A texture stored under this name counts as unset here, so the shader's default is used, or 0
// when there is no shader or no such property.
float Material::GetFloat(std::string_view name) const {
  if (const auto value = _values.GetFloat(name)) return *value;
  const ShaderProperty* property = _shader ? _shader->FindProperty(name) : nullptr;
  return property != nullptr ? property->defaultValue.x : 0.0f;
}

Vector4 Material::GetVector(std::string_view name) const {
  if (const auto value = _values.GetVector(name)) return *value;
  const ShaderProperty* property = _shader ? _shader->FindProperty(name) : nullptr;
  return property != nullptr ? property->defaultValue : Vector4(0);
}

Color Material::GetColor(std::string_view name) const {
  const Vector4 value = GetVector(name);
  return Color{value.x, value.y, value.z, value.w};
}

// The empty Ref stands both for a property never set and for one set to no texture.
Ref<Texture> Material::GetTexture(std::string_view name) const {
  if (auto texture = _values.GetTexture(name)) return *texture;
  return {};
}

void Material::OnLoaded() {
  // Checked first, since the loop below looks every name up in the shader.
  if (!_shader) throw ContentFault(fmt::format("{}: field \"shader\": expected the path of a shader", Path()));
  for (const auto& [name, value] : _values.Values()) {
    const ShaderProperty* property = _shader->FindProperty(name);
    if (property == nullptr) {
      throw ContentFault(fmt::format("{}: field \"properties\": {} has no property {}", Path(), _shader->Path(), name));
    }
    const bool texture = value.kind == PropertyValue::Kind::Texture;
    if (texture != (property->kind == PropertyKind::Texture)) {
      throw ContentFault(fmt::format("{}: field \"properties\": {} expected {}", Path(), name,
                                     property->kind == PropertyKind::Texture ? "the path of a texture"
                                     : property->kind == PropertyKind::Float ? "a number"
                                                                             : "an array of 3 or 4 numbers"));
    }
  }
}

std::string Material::DebugName() const {
  if (!Path().empty()) return Path();
  // A clone without a path of its own shows as "materials/toon (copy)", and a clone of that one as
  // "materials/toon (copy) (copy)".
  return _copiedFrom.empty() ? std::string("material") : _copiedFrom + " (copy)";
}

}  // namespace Engine
