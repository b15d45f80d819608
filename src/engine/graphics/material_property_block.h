#pragma once
/// MaterialPropertyBlock: shader property values that one renderer draws with in place of its material's, so that
/// objects sharing a material can differ without copies of it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/graphics/texture.h"

namespace Engine {

/// One property's value: a float (in x), a colour or vector, or a texture (empty: the shader's default).
struct PropertyValue {
  enum class Kind { Float, Vector, Texture };
  Kind kind = Kind::Float;
  Vector4 vector{0, 0, 0, 0};
  Ref<Texture> texture;
};

/// Names are taken in any of their spellings ("_BaseColor" is "_Color").
class PropertyValues {
 public:
  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, const Color& value);
  void SetVector(std::string_view name, const Vector4& value);
  /// An empty texture stands for the shader's default.
  void SetTexture(std::string_view name, Ref<Texture> texture);

  std::optional<float> GetFloat(std::string_view name) const;
  std::optional<Color> GetColor(std::string_view name) const;
  std::optional<Vector4> GetVector(std::string_view name) const;
  /// nullopt when the property is not set here; an empty Ref when it is set to none.
  std::optional<Ref<Texture>> GetTexture(std::string_view name) const;
  const PropertyValue* Find(std::string_view name) const;

  bool IsEmpty() const { return _values.empty(); }
  void Clear() { _values.clear(); }
  const std::vector<std::pair<std::string, PropertyValue>>& Values() const { return _values; }

 private:
  PropertyValue& Slot(std::string_view name);
  std::vector<std::pair<std::string, PropertyValue>> _values;  // in the order first set
};

class MaterialPropertyBlock : public PropertyValues {};

}  // namespace Engine
