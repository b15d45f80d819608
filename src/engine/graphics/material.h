#pragma once
/// Material: a shader and the values of its properties, shared by every renderer that names it. Content writes one
/// as assets/materials/NAME.json:
///   {"type": "Material", "shader": "shaders/toon", "blend": "Opaque",
///    "properties": {"_Color": [1, 0.4, 0.2, 1], "_Outline": 0.03, "_MainTex": "sprites/stripes"}}
/// A number is a float property, an array of 3 or 4 numbers a colour or vector, a text the path of a texture.
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/graphics/color_field.h"
#include "engine/graphics/material_property_block.h"
#include "engine/graphics/shader.h"
#include "engine/scene/assets.h"

namespace Engine {

enum class BlendMode {
  Opaque,
  Transparent,  ///< Blended by alpha, drawn after opaque things, farthest first.
  Additive      ///< Added to what is behind, after opaque things, farthest first.
};
template <>
struct EnumNames<BlendMode> {
  static constexpr std::array<std::pair<BlendMode, std::string_view>, 3> values{
      {{BlendMode::Opaque, "Opaque"}, {BlendMode::Transparent, "Transparent"}, {BlendMode::Additive, "Additive"}}};
};

/// Which faces are not drawn.
enum class CullMode { Back, Front, Off };
template <>
struct EnumNames<CullMode> {
  static constexpr std::array<std::pair<CullMode, std::string_view>, 3> values{
      {{CullMode::Back, "Back"}, {CullMode::Front, "Front"}, {CullMode::Off, "Off"}}};
};

template <>
struct FieldCodec<PropertyValues> {
  static constexpr std::string_view expected =
      "an object of property names to numbers, arrays of 3 or 4 numbers, or texture paths";
  static void Read(PropertyValues& field, const Value& value, LoadContext& context);
  static Value Write(const PropertyValues& field);
};

class Material final : public Asset {
 public:
  static void Describe(Type<Material>& type);

  Material() = default;
  explicit Material(Ref<Shader> shader) : _shader(std::move(shader)) {}

  /// A new material with this one's shader, settings and values, owned by the caller.
  std::unique_ptr<Material> Clone() const;

  const Ref<Shader>& GetShader() const { return _shader; }

  // Values set here, else the shader's defaults; names in any spelling ("_BaseColor" is "_Color").
  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Vector4 GetVector(std::string_view name) const;
  /// Empty when the property is unset or set to none (the shader's default texture then).
  Ref<Texture> GetTexture(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { _values.SetFloat(name, value); }
  void SetColor(std::string_view name, const Color& value) { _values.SetColor(name, value); }
  void SetVector(std::string_view name, const Vector4& value) { _values.SetVector(name, value); }
  void SetTexture(std::string_view name, Ref<Texture> texture) { _values.SetTexture(name, std::move(texture)); }
  /// The main colour, "_Color".
  Color GetMainColor() const { return GetColor("_Color"); }
  void SetMainColor(const Color& color) { SetColor("_Color", color); }

  const PropertyValues& Values() const { return _values; }

  BlendMode blend = BlendMode::Opaque;
  CullMode cull = CullMode::Back;

  /// Every value must name a property of the shader, of the kind the shader declares.
  void OnLoaded() override;
  std::string DebugName() const override;

 private:
  Ref<Shader> _shader;
  PropertyValues _values;
  std::string _copiedFrom;
};

}  // namespace Engine
