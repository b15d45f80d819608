#pragma once
/// Shader: a pair of GLSL ES 3.0 files, NAME.vert and NAME.frag under shaders/, with the properties that materials
/// may set on it.
///
/// The files hold no #version line: the engine puts one (and, for the fragment file, the default precision) before
/// line 1. Properties are the uniforms not named engine_...: float, vec4 (a colour or a vector) and sampler2D (a
/// texture). A comment after a uniform gives its default ("uniform vec4 _SColor;  // default 0.5 0.5 0.5 1";
/// textures: "// default black"); without one, numbers default to 0 and textures to white. A shader whose files
/// mention OUTLINE_PASS is also compiled a second time with OUTLINE_PASS defined, and that program draws the
/// outline of every mesh whose material has an "_Outline" width above 0.
///
/// What the engine sets on every draw: mat4 engine_ObjectToWorld, mat4 engine_WorldToClip, mat3 engine_NormalToWorld,
/// vec3 engine_CameraPosition, vec3 engine_CameraRight and engine_CameraUp (world directions of the screen's x and
/// y), vec3 engine_LightDirection (towards the light), vec3 engine_LightColor (times its
/// intensity), vec3 engine_Ambient, vec3 engine_FogColor, vec3 engine_Fog (start, end, 1 when fog is on), float
/// engine_Time (seconds), vec2 engine_ClipPlanes (the camera's near and far distances); in an image effect's pass,
/// sampler2D engine_DepthTexture (the camera's depth buffer, 0 near to 1 far; white without one). Every vertex
/// shader may call vec3 engine_Bend(vec3 world), which curves a world point as the RenderSettings' WorldBend says
/// (the engine declares it, with its uniforms, before line 1); a shader of things in the world should bend its
/// world positions with it before engine_WorldToClip. Attributes: location 0 position, 1 normal, 2 uv (origin top
/// left of the image), 3 colour, 4 the normal smoothed across hard edges, for outlines.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/assets.h"

namespace Engine {

enum class PropertyKind { Float, Vector, Texture };
/// What a texture property samples when nothing is set.
enum class DefaultTexture { White, Black };

struct ShaderProperty {
  std::string name;
  PropertyKind kind = PropertyKind::Float;
  Vector4 defaultValue{0, 0, 0, 0};  ///< A float keeps its default in x.
  DefaultTexture defaultTexture = DefaultTexture::White;
};

/// One name for each property that two naming habits share: "_BaseColor" is "_Color", "_BaseMap" is "_MainTex".
std::string_view CanonicalPropertyName(std::string_view name);

/// Where the device keeps what it made of an asset; meaningful only to the device that set it.
struct DeviceSlot {
  std::uint64_t device = 0;
  std::uint32_t index = 0;
};

class Shader final : public Asset {
 public:
  /// File names ("shaders/toon.vert") are for messages. Throws std::invalid_argument for a uniform line it cannot
  /// read.
  Shader(std::string vertexFile, std::string vertexSource, std::string fragmentFile, std::string fragmentSource);

  const std::string& VertexFile() const { return _vertexFile; }
  const std::string& FragmentFile() const { return _fragmentFile; }
  const std::string& VertexSource() const { return _vertexSource; }
  const std::string& FragmentSource() const { return _fragmentSource; }

  const std::vector<ShaderProperty>& Properties() const { return _properties; }
  /// By any of its names; nullptr when the shader has no such property.
  const ShaderProperty* FindProperty(std::string_view name) const;
  bool HasOutlinePass() const { return _outlinePass; }

  /// False once the device has failed to compile it (it then draws nothing); true before any device tried.
  bool IsSupported() const { return !_failed; }
  void MarkUnsupported() const { _failed = true; }

  mutable DeviceSlot deviceSlot;

 private:
  std::string _vertexFile;
  std::string _vertexSource;
  std::string _fragmentFile;
  std::string _fragmentSource;
  std::vector<ShaderProperty> _properties;
  bool _outlinePass = false;
  mutable bool _failed = false;
};

}  // namespace Engine
