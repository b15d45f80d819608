// Putting the frame's targets to use: binding, resolving, effect images, the UI pass and presenting.

#include "engine/graphics/render_targets.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/render_device.h"

namespace Engine::Gpu {

// Makes a complete framebuffer and leaves it bound to GL_FRAMEBUFFER. The names are overwritten
// without being deleted, so Free must have run first on a target already made. Linear filtering
// without mipmaps lets the texture be sampled with its single level, and clamping keeps effects
// that read past an edge from picking up the opposite side.
void ColorTarget::Make(glm::ivec2 size, Depth withDepth) {
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  if (withDepth == Depth::Buffer) {
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    // Depth and stencil share one packed buffer, in the same format as the other targets here,
    // because a depth blit needs equal formats on both sides.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  } else if (withDepth == Depth::Texture) {
    // Of the working target's format, so that its depth can be copied in; depth is not filtered.
    glGenTextures(1, &depthTexture);
    glBindTexture(GL_TEXTURE_2D, depthTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, size.x, size.y, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                 nullptr);
    // The default minifying filter expects mipmaps, and with only level 0 present the texture
    // would be incomplete, so nearest is set for both directions.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
  }
}

// Deletes what Make created and sets every name back to 0. A second Free then does nothing, and
// the checks for a framebuffer of 0 in CopyWorkingForEffects and EffectImage make the image again
// when it is next needed.
void ColorTarget::Free() {
  if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
  if (texture != 0) glDeleteTextures(1, &texture);
  if (depth != 0) glDeleteRenderbuffers(1, &depth);
  if (depthTexture != 0) glDeleteTextures(1, &depthTexture);
  *this = {};
}

void MultisampleTarget::Make(glm::ivec2 size) {
  GLint samples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &samples);
  // Takes 4 samples, or the device's maximum where that is lower. Colour and depth below must use
  // the same count, or the framebuffer is incomplete.
  samples = std::min(samples, 4);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glGenRenderbuffers(1, &color);
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void MultisampleTarget::Free() {
  if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
  if (color != 0) glDeleteRenderbuffers(1, &color);
  if (depth != 0) glDeleteRenderbuffers(1, &depth);
  *this = {};
}

// Leaves size and multisampling as they were; BeginFrame sets both right after calling this when
// it rebuilds the targets.
void Device::Targets::Free() {
  frame.Free();
  multisample.Free();
  effectSource.Free();
  for (auto& effect : effects) effect.Free();
}

// Deletes GL objects by name, so the context they belong to must be current; the Renderer sees to
// that before it resets the device. An abandoned device returns at once, since its names mean
// nothing in another context and could delete objects there.
Device::~Device() {
  if (_abandoned) return;
  if (_targets) _targets->Free();
  for (auto& programs : _programs) {
    if (programs) programs->Delete();
  }
  for (auto& buffers : _meshes) {
    if (buffers.vao == 0) continue;
    glDeleteVertexArrays(1, &buffers.vao);
    glDeleteBuffers(1, &buffers.vertices);
    glDeleteBuffers(1, &buffers.indices);
  }
  for (auto& entry : _textures) {
    if (entry.name != 0) glDeleteTextures(1, &entry.name);
  }
  glDeleteTextures(1, &_white);
  glDeleteTextures(1, &_black);
  glDeleteVertexArrays(1, &_emptyVao);
  glDeleteVertexArrays(1, &_dynamicVao);
  glDeleteBuffers(1, &_dynamicBuffer);
}

void Device::BeginFrame(glm::ivec2 size, bool multisampling, FrameStats& stats) {
  _stats = &stats;
  if (!_targets) _targets = std::make_unique<Targets>();
  // Targets last from frame to frame and are rebuilt only when the size or the multisampling
  // changes. The effect images are freed too but not made here: they come back at the new size
  // when an effect first asks for them.
  if (_targets->size != size || _targets->multisampling != multisampling) {
    _targets->Free();
    _targets->size = size;
    _targets->multisampling = multisampling;
    _targets->frame.Make(size, ColorTarget::Depth::Buffer);
    if (multisampling) _targets->multisample.Make(size);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) Log::Error("The frame's target is incomplete ({:#x})", status);
  }
  _size = size;
  _multisampling = multisampling;
  ++_frameStamp;
  ForgetState();
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal lets a fragment through at exactly the depth already stored, which the GL
  // default of less would reject.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_SCISSOR_TEST);
}

// Starts a camera's drawing: the whole working target becomes the viewport, and the clear decides
// how much of the earlier cameras' picture and depth stays.
void Device::BindWorking(Clear clear, const Color& color) {
  glBindFramebuffer(GL_FRAMEBUFFER, _targets->Working());
  glViewport(0, 0, _size.x, _size.y);
  glEnable(GL_DEPTH_TEST);
  // glClear obeys the depth mask, so if an earlier draw had left depth writes off, the depth
  // clears below would do nothing.
  glDepthMask(GL_TRUE);
  switch (clear) {
    case Clear::Everything:
      glClearColor(color.r, color.g, color.b, color.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case Clear::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case Clear::Nothing: break;
  }
}

// Copies the cameras' picture so far into textures, because a multisampled renderbuffer cannot be
// sampled and a texture must not be read while it is drawn into. The image made here is the only
// one with a depth texture, which Blit hands to shaders that ask for depth.
RenderImage Device::CopyWorkingForEffects() {
  if (_targets->effectSource.framebuffer == 0) _targets->effectSource.Make(_size, ColorTarget::Depth::Texture);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _targets->Working());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _targets->effectSource.framebuffer);
  // With a multisampled source this blit also resolves, which requires both rectangles to be the
  // same size and the depth formats to match.
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y,
                    GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
  return RenderImage(*this, _targets->effectSource.texture, _targets->effectSource.framebuffer, _size.x, _size.y);
}

RenderImage Device::EffectImage(int index) {
  // Two images are enough because each effect reads only the one before it. Index 0 writes the
  // first, index 1 reads that and writes the second, and index 2 reads the second and writes the
  // first again.
  ColorTarget& target = _targets->effects[index % 2];
  if (target.framebuffer == 0) target.Make(_size, ColorTarget::Depth::None);
  return RenderImage(*this, target.texture, target.framebuffer, _size.x, _size.y);
}

// The texture is 0 because the working target may be multisampled and so has none to offer; this
// image serves as a destination, not as a source to sample.
RenderImage Device::WorkingImage() { return RenderImage(*this, 0, _targets->Working(), _size.x, _size.y); }

// Draws source over all of destination with the material's shader, or with the copy shader when
// there is no material or its shader has no programs. With neither usable it returns and
// destination keeps its contents. The two images must not share a texture, since reading and
// writing one at once is undefined.
void Device::Blit(const RenderImage& source, const RenderImage& destination, const Material* material) {
  const Shader* copy = _copyShader;
  const Shader* shader = material != nullptr && material->GetShader() ? material->GetShader().Get() : copy;
  if (shader == nullptr) return;
  Programs* programs = ProgramsFor(*shader);
  if (programs == nullptr && shader != copy && copy != nullptr) {
    shader = copy;
    programs = ProgramsFor(*copy);
  }
  if (programs == nullptr) return;
  glBindFramebuffer(GL_FRAMEBUFFER, destination._framebuffer);
  glViewport(0, 0, destination.Width(), destination.Height());
  // With the depth test off GL writes no depth either, so an effect that ends in the working
  // target leaves the cameras' depth there untouched.
  glDisable(GL_DEPTH_TEST);
  ApplyState(BlendMode::Opaque, CullMode::Off, false);
  Program& program = programs->Base();
  Use(program);
  static const Material none;
  // After falling back to the copy shader the material's own values are left out, as they were
  // meant for another shader; only the source texture is passed on.
  SetProperties(program, material != nullptr && shader != copy ? *material : none, nullptr, source._texture,
                "_MainTex");
  if (program.depthTexture >= 0) {
    const unsigned depth = _targets->effectSource.depthTexture;
    // The white texture stands in until CopyWorkingForEffects has made the depth texture, so the
    // sampler does not read whatever was bound to its unit before.
    BindTexture(program.depthTexture, depth != 0 ? depth : _white);
  }
  glBindVertexArray(_emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);  // one triangle that covers the screen, made in the vertex shader
  glEnable(GL_DEPTH_TEST);
  ForgetState();
  if (_stats != nullptr) ++_stats->drawCalls;
}

// Without multisampling the cameras drew straight into the frame image, so there is nothing to do.
// Only colour is copied: the UI is drawn without a depth test and Present copies colour alone.
void Device::ResolveFrame() {
  if (!_multisampling) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _targets->multisample.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _targets->frame.framebuffer);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Device::DrawUi(const std::vector<const UiDrawList*>& lists, glm::vec2 screen, const Shader& shader) {
  if (lists.empty()) return;
  Programs* programs = ProgramsFor(shader);
  if (programs == nullptr) return;
  Program& program = programs->Base();
  // The UI goes straight into the resolved frame image, so ResolveFrame must run first; a later
  // resolve would copy the cameras' picture over it.
  glBindFramebuffer(GL_FRAMEBUFFER, _targets->frame.framebuffer);
  glViewport(0, 0, _size.x, _size.y);
  glDisable(GL_DEPTH_TEST);
  ApplyState(BlendMode::Transparent, CullMode::Off, false);
  // Screen pixels, origin bottom left, to clip space.
  const Matrix4 projection(Vector4(2 / screen.x, 0, 0, 0), Vector4(0, 2 / screen.y, 0, 0), Vector4(0, 0, 1, 0),
                           Vector4(-1, -1, 0, 1));
  // Takes the current pass and swaps only its matrix. On a screen 800 wide, x = 0 maps to -1 and x
  // = 800 to 2 / 800 * 800 - 1 = 1.
  PassUniforms pass = _pass;
  pass.worldToClip = projection;
  BeginPass(pass);
  Use(program);
  // Returns null for a property the shader does not declare, and each use below tests for that, so
  // a UI shader may leave out any of the four.
  auto find = [&](std::string_view name) -> const Program::Property* {
    for (const auto& property : program.properties) {
      if (property.name == name) return &property;
    }
    return nullptr;
  };
  const auto* distanceField = find("_DistanceField");
  const auto* outlineColor = find("_OutlineColor");
  const auto* outlineWidth = find("_OutlineWidth");
  const auto* mainTexture = find("_MainTex");
  glBindVertexArray(_dynamicVao);
  glBindBuffer(GL_ARRAY_BUFFER, _dynamicBuffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), BufferOffset(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), BufferOffset(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), BufferOffset(offsetof(UiVertex, color)));
  // Turns screen units into target pixels for the scissor, which GL takes in pixels: a 1200-pixel
  // target for an 800-wide screen gives 1.5.
  const glm::vec2 scale = glm::vec2(_size) / screen;
  for (const UiDrawList* list : lists) {
    for (const UiBatch& batch : list->batches) {
      if (batch.vertices.size() < 3) continue;
      // A clip without width or height means the batch is not clipped, rather than hidden.
      if (batch.clip.z > 0 && batch.clip.w > 0) {
        glEnable(GL_SCISSOR_TEST);
        // The origin is rounded down and the size up, to whole pixels: at a scale of 1.5, x = 11
        // becomes 16 and a width of 21 becomes 32.
        glScissor(static_cast<GLint>(std::floor(batch.clip.x * scale.x)),
                  static_cast<GLint>(std::floor(batch.clip.y * scale.y)),
                  static_cast<GLsizei>(std::ceil(batch.clip.z * scale.x)),
                  static_cast<GLsizei>(std::ceil(batch.clip.w * scale.y)));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      const bool text = batch.shading == UiShading::DistanceText;
      if (distanceField != nullptr) glUniform1f(distanceField->location, text ? 1.0f : 0.0f);
      if (outlineColor != nullptr) {
        glUniform4f(outlineColor->location, batch.outlineColor.r, batch.outlineColor.g, batch.outlineColor.b,
                    batch.outlineColor.a);
      }
      if (outlineWidth != nullptr) glUniform1f(outlineWidth->location, batch.outlineWidth);
      if (mainTexture != nullptr) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(mainTexture->unit));
        // A batch without a texture gets white, so plain coloured shapes can go through the same
        // shader as images.
        glBindTexture(GL_TEXTURE_2D, TextureFor(batch.texture.Get(), DefaultTexture::White));
        glActiveTexture(GL_TEXTURE0);
      }
      glBindBuffer(GL_ARRAY_BUFFER, _dynamicBuffer);
      // Gives the buffer new storage for each batch, so draws already queued keep their own
      // vertices. The attribute pointers set above stay valid because they refer to the buffer's
      // name, not its storage.
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(UiVertex)),
                   batch.vertices.data(), GL_STREAM_DRAW);
      // Integer division drops vertices that do not complete a triangle: 8 vertices draw 6.
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size() / 3 * 3));
      if (_stats != nullptr) ++_stats->drawCalls;
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  ForgetState();
}

// Copies the frame image into the surface's framebuffer, scaled to box.size and placed at
// box.offset. With a drawable of 1000 by 800, a size of 1000 by 600 and an offset of (0, 100), it
// fills rows 100 to 700 and leaves a black bar of 100 rows on either side.
void Device::Present(const Letterbox& box, unsigned framebuffer) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // The scissor limits both glClear and glBlitFramebuffer, so a rectangle left on would cut the
  // bars and the picture.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, box.drawable.x, box.drawable.y);
  if (box.size != box.drawable) {
    // The bars; the game's area is copied over whole.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _targets->frame.framebuffer);
  glBlitFramebuffer(0, 0, _size.x, _size.y, box.offset.x, box.offset.y, box.offset.x + box.size.x,
                    box.offset.y + box.size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads the frame image, not the surface, so the UI is included once DrawUi has run. The device's
// context must be current.
Image Device::ReadFrame() {
  Image image;
  if (!_targets || _size.x <= 0 || _size.y <= 0) return image;
  image.width = _size.x;
  image.height = _size.y;
  std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(_size.x) * _size.y * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _targets->frame.framebuffer);
  // Packs rows without padding, as the row arithmetic below assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  const std::size_t row = static_cast<std::size_t>(_size.x) * 4;
  image.rgba.resize(bottomUp.size());
  for (int y = 0; y < _size.y; ++y) {
    // GL returns the bottom row first, so rows are copied in reverse: with a height of 3, output
    // row 0 comes from row 2 and output row 2 from row 0.
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(_size.y - 1 - y)), row,
                image.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  }
  return image;
}

}  // namespace Engine::Gpu
