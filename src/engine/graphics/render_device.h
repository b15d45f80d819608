#pragma once
/// Gpu::Device: what the renderer keeps on the graphics device for one context: programs, mesh buffers, textures
/// and the frame's targets, and the draw calls that use them. Made and destroyed with its context current.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/image_file.h"
#include "engine/graphics/letterbox.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_component.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/ui_draw.h"
#include "engine/graphics/world_bend.h"

namespace Engine::Gpu {

/// A byte offset into the bound buffer, in the form the vertex attribute calls take it.
inline const void* BufferOffset(std::size_t offset) {
  return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr): the GL API takes it so
}

/// What every program of one camera's pass shares.
struct PassUniforms {
  Matrix4 worldToClip{1};
  Vector3 cameraPosition{0, 0, 0};
  Vector3 cameraRight{1, 0, 0};
  Vector3 cameraUp{0, 1, 0};
  Vector3 lightDirection{0, 1, 0};  ///< Towards the light.
  Vector3 lightColor{0, 0, 0};
  Vector3 ambient{0, 0, 0};
  Vector3 fogColor{0, 0, 0};
  Vector3 fog{0, 0, 0};  ///< Start, end, 1 when on.
  float time = 0;
  Vector2 clipPlanes{0.3f, 1000};  ///< The camera's near and far distances.
  WorldBend bend;
};

struct LineVertex {
  Vector3 position;
  Color color;
};

enum class Clear { Everything, Depth, Nothing };

class Device {
 public:
  explicit Device(const void* context);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  const void* Context() const { return _context; }
  /// Forgets every device name without deleting it: the context has already gone.
  void Abandon();

  /// Sizes the frame's targets for a game area of size pixels.
  void BeginFrame(glm::ivec2 size, bool multisampling, FrameStats& stats);
  glm::ivec2 FrameSize() const { return _size; }
  /// Draws go to the frame's working target (multisampled when asked) from here on.
  void BindWorking(Clear clear, const Color& color);
  void BeginPass(const PassUniforms& uniforms);
  /// The base pass of item (opaque or blended as its material says).
  void Draw(const DrawItem& item);
  /// The outline pass, for items whose shader has one and whose "_Outline" is above 0; false when it has none.
  bool DrawOutline(const DrawItem& item);
  void DrawLines(const std::vector<LineVertex>& lines, const Shader& shader);

  /// The working target as an image for effects, and the images they chain through.
  RenderImage CopyWorkingForEffects();
  RenderImage EffectImage(int index);
  RenderImage WorkingImage();
  /// Without a material (or with one whose shader failed), copies.
  void Blit(const RenderImage& source, const RenderImage& destination, const Material* material);

  /// Resolves the working target into the frame image, for the UI and for reading.
  void ResolveFrame();
  /// Draws UI lists over the frame; screen is the game's screen in pixels.
  void DrawUi(const std::vector<const UiDrawList*>& lists, glm::vec2 screen, const Shader& shader);
  /// Puts the frame in the letterbox of framebuffer, with black bars.
  void Present(const Letterbox& box, unsigned framebuffer);
  Image ReadFrame();

  /// Deletes what belongs to assets that have gone.
  void Purge();

  /// The shader that copies an image unchanged.
  void SetCopyShader(const Shader* copy) { _copyShader = copy; }

 private:
  /// Where one linked program takes what the engine and the material give it.
  struct Program {
    struct Property {
      std::string name;
      PropertyKind kind;
      int location;
      int unit;  ///< The texture unit of a texture; -1 otherwise.
      Vector4 defaultValue;
      DefaultTexture defaultTexture;
    };
    Program(unsigned program, const Shader& shader);

    unsigned name = 0;
    int objectToWorld = -1, worldToClip = -1, normalToWorld = -1, cameraPosition = -1, cameraRight = -1, cameraUp = -1,
        lightDirection = -1, lightColor = -1, ambient = -1, fogColor = -1, fog = -1, time = -1, clipPlanes = -1,
        bendOrigin = -1, bendForward = -1, bendOffset = -1, depthTexture = -1;
    std::vector<Property> properties;
    std::uint64_t stamp = 0;  ///< The pass whose uniforms it holds.
    // The values it holds, so that the next draw of the same material sets nothing; compared, never followed.
    const Material* material = nullptr;
    const PropertyValues* block = nullptr;
    std::uint64_t valuesStamp = 0;
  };
  struct Programs {
    Ref<Shader> shader;
    std::optional<Program> base;
    std::optional<Program> outline;
    bool failed = false;

    /// The base program; set in every entry that has not failed, the only ones ProgramsFor hands out.
    Program& Base() { return *base; }  // NOLINT(bugprone-unchecked-optional-access): set unless failed, see above
    /// Deletes the device's programs; the context must be current.
    void Delete() const;
  };
  struct MeshBuffers {
    Ref<Mesh> mesh;
    std::uint64_t version = 0;
    unsigned vao = 0;
    unsigned vertices = 0;
    unsigned indices = 0;
    int count = 0;
    std::size_t vertexCapacity = 0;
    std::size_t indexCapacity = 0;
  };
  struct TextureEntry {
    Ref<Texture> texture;
    std::uint64_t version = 0;
    unsigned name = 0;
    int width = 0;
    int height = 0;
  };
  struct Targets;
  /// What the context is set to, so that draws change only what differs; -1: not known.
  struct State {
    int blend = -1;
    int cull = -1;
    int depthWrite = -1;
    unsigned program = 0;
    unsigned vao = 0;
    unsigned textures[8] = {};
  };
  /// After drawing that set the context's state directly.
  void ForgetState() { _state = State{}; }
  void BindTexture(int unit, unsigned texture);

  Programs* ProgramsFor(const Shader& shader);
  MeshBuffers& BuffersFor(const Mesh& mesh);
  unsigned TextureFor(const Texture* texture, DefaultTexture fallback);
  void Use(Program& program);
  void SetProperties(Program& program, const Material& material, const PropertyValues* block, unsigned override,
                     std::string_view overrideName);
  void DrawWith(Program& program, const DrawItem& item);
  void ApplyState(BlendMode blend, CullMode cull, bool depthWrite);

  const void* _context;
  std::uint64_t _id;
  bool _abandoned = false;
  std::vector<std::unique_ptr<Programs>> _programs;
  std::vector<MeshBuffers> _meshes;
  std::vector<TextureEntry> _textures;
  std::unique_ptr<Targets> _targets;
  glm::ivec2 _size{0, 0};
  bool _multisampling = false;
  State _state;
  PassUniforms _pass;
  std::uint64_t _passStamp = 0;
  std::uint64_t _frameStamp = 0;
  FrameStats* _stats = nullptr;
  unsigned _white = 0;
  unsigned _black = 0;
  unsigned _emptyVao = 0;
  unsigned _dynamicVao = 0;
  unsigned _dynamicBuffer = 0;
  const Shader* _copyShader = nullptr;
};

}  // namespace Engine::Gpu
