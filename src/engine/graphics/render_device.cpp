/*
 * Turns DrawItems into OpenGL ES calls, making the programs, buffers and textures of an asset when
 * it is first drawn and uploading a mesh or texture again when its version changes. Draw and
 * DrawOutline choose a program and the blend, cull and depth state; DrawWith then fetches buffers,
 * sends uniforms and issues the call. _state mirrors the context so that settings already in force
 * are skipped, which means code that changes GL directly must update it too. BeginPass comes
 * before a camera's draws, since its stamp tells programs to take new uniforms.
 */
#include "engine/graphics/render_device.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/graphics/gpu_program.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/render_targets.h"

namespace Engine::Gpu {

namespace {

// Each device takes a new number, so an index left in a mesh or shader by an earlier device fails
// the id check instead of pointing into this one's lists.
std::atomic<std::uint64_t> nextDeviceId = 1;

/// The attribute locations every shader declares (see shader.h).
enum Attribute : GLuint { Position = 0, Normal = 1, Uv = 2, VertexColor = 3, OutlineNormal = 4 };

// Leaves the texture bound on the active unit without telling _state. The filter must be a
// non-mipmap one: only level 0 is filled, and a mipmap filter would make the texture incomplete.
// Null pixels reserve storage with undefined contents.
GLuint MakeTexture(int width, int height, const void* pixels, GLint filter, GLint wrap) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return texture;
}

GLuint OnePixel(std::uint8_t value) {
  const std::uint8_t pixel[4] = {value, value, value, 255};
  return MakeTexture(1, 1, pixel, GL_NEAREST, GL_CLAMP_TO_EDGE);
}

}  // namespace

// GL gives -1 for a uniform the linked program does not use, and the setters test for that before
// sending.
Device::Program::Program(unsigned program, const Shader& shader) : name(program) {
  auto at = [&](const char* uniform) { return glGetUniformLocation(program, uniform); };
  objectToWorld = at("engine_ObjectToWorld");
  worldToClip = at("engine_WorldToClip");
  normalToWorld = at("engine_NormalToWorld");
  cameraPosition = at("engine_CameraPosition");
  cameraRight = at("engine_CameraRight");
  cameraUp = at("engine_CameraUp");
  lightDirection = at("engine_LightDirection");
  lightColor = at("engine_LightColor");
  ambient = at("engine_Ambient");
  fogColor = at("engine_FogColor");
  fog = at("engine_Fog");
  time = at("engine_Time");
  clipPlanes = at("engine_ClipPlanes");
  bendOrigin = at("engine_BendOrigin");
  bendForward = at("engine_BendForward");
  bendOffset = at("engine_BendOffset");
  int unit = 0;
  // glUniform1i writes to the program in use, so this must come before the samplers get their
  // units.
  glUseProgram(program);
  for (const ShaderProperty& property : shader.Properties()) {
    const int location = at(property.name.c_str());
    if (location < 0) continue;  // declared but optimised away
    const bool texture = property.kind == PropertyKind::Texture;
    // Only textures the program kept take a unit: a texture, a float and a texture get 0, -1 and
    // 1, and the depth texture below then gets 2.
    properties.push_back(Property{property.name, property.kind, location, texture ? unit : -1, property.defaultValue,
                                  property.defaultTexture});
    if (texture) glUniform1i(location, unit++);
  }
  if (const int location = at("engine_DepthTexture"); location >= 0) {
    // This holds a texture unit, where the other engine members hold uniform locations.
    depthTexture = unit;
    glUniform1i(location, unit);
  }
}

Device::Device(const void* context) : _context(context), _id(nextDeviceId++) {
  _white = OnePixel(255);
  _black = OnePixel(0);
  glGenVertexArrays(1, &_emptyVao);
  glGenVertexArrays(1, &_dynamicVao);
  glGenBuffers(1, &_dynamicBuffer);
}

void Device::Abandon() { _abandoned = true; }

// Each setting is sent only when it differs from the mirror; the -1 of a forgotten state makes the
// next call send all three.
void Device::ApplyState(BlendMode blend, CullMode cull, bool depthWrite) {
  if (_state.blend != static_cast<int>(blend)) {
    _state.blend = static_cast<int>(blend);
    switch (blend) {
      case BlendMode::Opaque: glDisable(GL_BLEND); break;
      case BlendMode::Transparent:
        glEnable(GL_BLEND);
        // Alpha has its own factors so that it accumulates as coverage: 0.25 over 1 gives 0.25 + 1
        // * 0.75 = 1, where the colour factors would give 0.0625 + 0.75 = 0.8125.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case BlendMode::Additive:
        glEnable(GL_BLEND);
        // Adds the colour scaled by its alpha and keeps the target's alpha: 0.6 at alpha 0.5 over
        // 0.2 gives 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    }
  }
  if (_state.cull != static_cast<int>(cull)) {
    _state.cull = static_cast<int>(cull);
    switch (cull) {
      case CullMode::Back:
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        break;
      case CullMode::Front:
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        break;
      case CullMode::Off: glDisable(GL_CULL_FACE); break;
    }
  }
  if (_state.depthWrite != static_cast<int>(depthWrite)) {
    _state.depthWrite = static_cast<int>(depthWrite);
    glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
  }
}

void Device::BindTexture(int unit, unsigned texture) {
  // Units 0 to 7 are mirrored; higher ones are bound on every call.
  if (unit >= 0 && unit < 8 && _state.textures[unit] == texture) return;
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture);
  if (unit >= 0 && unit < 8) _state.textures[unit] = texture;
}

void Device::Programs::Delete() const {
  // Each is tested alone because a failed entry can hold a base program whose outline did not
  // compile.
  if (base) glDeleteProgram(base->name);
  if (outline) glDeleteProgram(outline->name);
}

Device::Programs* Device::ProgramsFor(const Shader& shader) {
  // The index kept in the shader saves a search. A failed entry is found here too, so a broken
  // shader is compiled and logged once, not at every draw.
  if (shader.deviceSlot.device == _id && shader.deviceSlot.index < _programs.size()) {
    Programs* known = _programs[shader.deviceSlot.index].get();
    if (known != nullptr && known->shader.Get() == &shader) return known->failed ? nullptr : known;
  }
  auto made = std::make_unique<Programs>();
  made->shader = Ref<Shader>(const_cast<Shader*>(&shader));
  try {
    // A failure in either pass fails the whole shader, so a broken outline also stops the base
    // pass.
    made->base.emplace(CompileProgram(shader, false), shader);
    if (shader.HasOutlinePass()) made->outline.emplace(CompileProgram(shader, true), shader);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    made->failed = true;
    shader.MarkUnsupported();
  }
  _state.program = 0;  // making a program uses it
  shader.deviceSlot = DeviceSlot{_id, static_cast<std::uint32_t>(_programs.size())};
  _programs.push_back(std::move(made));
  Programs* programs = _programs.back().get();
  return programs->failed ? nullptr : programs;
}

// The reference leads into _meshes, so a later call that adds an entry may invalidate it; finish
// with it before asking for another mesh.
Device::MeshBuffers& Device::BuffersFor(const Mesh& mesh) {
  MeshBuffers* entry = nullptr;
  if (mesh.deviceSlot.device == _id && mesh.deviceSlot.index < _meshes.size() &&
      _meshes[mesh.deviceSlot.index].mesh.Get() == &mesh) {
    entry = &_meshes[mesh.deviceSlot.index];
  } else {
    // Takes the first entry with neither a mesh nor a VAO, as Purge leaves them. One whose mesh
    // has gone but whose VAO remains is passed over, because its GL names still have to be
    // deleted.
    std::size_t slot = 0;
    while (slot < _meshes.size() && (_meshes[slot].mesh || _meshes[slot].vao != 0)) ++slot;
    if (slot == _meshes.size()) _meshes.emplace_back();
    mesh.deviceSlot = DeviceSlot{_id, static_cast<std::uint32_t>(slot)};
    entry = &_meshes[slot];
    entry->mesh = Ref<Mesh>(const_cast<Mesh*>(&mesh));
    glGenVertexArrays(1, &entry->vao);
    glGenBuffers(1, &entry->vertices);
    glGenBuffers(1, &entry->indices);
    // The VAO goes first because it records the index buffer, and the array buffer bound at the
    // time each attribute pointer is set.
    glBindVertexArray(entry->vao);
    _state.vao = entry->vao;
    glBindBuffer(GL_ARRAY_BUFFER, entry->vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry->indices);
    const GLsizei stride = sizeof(MeshVertex);
    auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
      glEnableVertexAttribArray(location);
      glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
    };
    attribute(Position, 3, offsetof(MeshVertex, position));
    attribute(Normal, 3, offsetof(MeshVertex, normal));
    attribute(Uv, 2, offsetof(MeshVertex, uv));
    attribute(VertexColor, 4, offsetof(MeshVertex, color));
    attribute(OutlineNormal, 3, offsetof(MeshVertex, outlineNormal));
  }
  if (entry->version != mesh.Version()) {
    // The index buffer binding belongs to the VAO, so this brings back the mesh's own, and the
    // index upload below cannot land in another mesh's buffer.
    glBindVertexArray(entry->vao);
    _state.vao = entry->vao;
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Indices();
    glBindBuffer(GL_ARRAY_BUFFER, entry->vertices);
    // Storage grows but does not shrink: after 100 vertices, 60 are written over the start of the
    // same buffer, while 120 get new storage.
    if (vertices.size() > entry->vertexCapacity) {
      entry->vertexCapacity = vertices.size();
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                   GL_DYNAMIC_DRAW);
    } else if (!vertices.empty()) {
      glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                      vertices.data());
    }
    if (indices.size() > entry->indexCapacity) {
      entry->indexCapacity = indices.size();
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                   indices.data(), GL_DYNAMIC_DRAW);
    } else if (!indices.empty()) {
      glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                      indices.data());
    }
    // Draws go by this count, so old indices left beyond it in the buffer are not read.
    entry->count = static_cast<GLsizei>(indices.size());
    entry->version = mesh.Version();
  }
  return *entry;
}

unsigned Device::TextureFor(const Texture* texture, DefaultTexture fallback) {
  if (texture == nullptr || texture->Width() == 0 || texture->Height() == 0) {
    return fallback == DefaultTexture::Black ? _black : _white;
  }
  TextureEntry* entry = nullptr;
  // A linear search by address, run for each texture property of each draw that has a usable
  // texture.
  for (auto& known : _textures) {
    if (known.texture.Get() == texture) {
      entry = &known;
      break;
    }
  }
  if (entry == nullptr) {
    entry = &_textures.emplace_back();
    entry->texture = Ref<Texture>(const_cast<Texture*>(texture));
  }
  if (entry->version == texture->Version()) return entry->name;
  // Uploads go through unit 0, which the next draw binds again.
  glActiveTexture(GL_TEXTURE0);
  _state.textures[0] = 0;
  // With the size unchanged the name is kept, so units that already hold it show the new pixels
  // without another bind.
  if (entry->name != 0 && entry->width == texture->Width() && entry->height == texture->Height()) {
    glBindTexture(GL_TEXTURE_2D, entry->name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->Width(), texture->Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    texture->Pixels().data());
  } else {
    if (entry->name != 0) glDeleteTextures(1, &entry->name);
    entry->name =
        MakeTexture(texture->Width(), texture->Height(), texture->Pixels().data(), GL_LINEAR, GL_CLAMP_TO_EDGE);
    entry->width = texture->Width();
    entry->height = texture->Height();
  }
  entry->version = texture->Version();
  return entry->name;
}

// Sends nothing itself: the new stamp makes every program out of date, and Use sends the values to
// each one when it is next drawn with.
void Device::BeginPass(const PassUniforms& uniforms) {
  _pass = uniforms;
  ++_passStamp;
}

void Device::Use(Program& program) {
  if (_state.program != program.name) {
    glUseProgram(program.name);
    _state.program = program.name;
  }
  // Uniform values stay with their program, so going back to one already used in this pass needs
  // no second upload.
  if (program.stamp == _passStamp) return;
  program.stamp = _passStamp;
  auto vec3 = [](GLint location, const Vector3& value) {
    if (location >= 0) glUniform3f(location, value.x, value.y, value.z);
  };
  if (program.worldToClip >= 0) glUniformMatrix4fv(program.worldToClip, 1, GL_FALSE, glm::value_ptr(_pass.worldToClip));
  vec3(program.cameraPosition, _pass.cameraPosition);
  vec3(program.cameraRight, _pass.cameraRight);
  vec3(program.cameraUp, _pass.cameraUp);
  vec3(program.lightDirection, _pass.lightDirection);
  vec3(program.lightColor, _pass.lightColor);
  vec3(program.ambient, _pass.ambient);
  vec3(program.fogColor, _pass.fogColor);
  vec3(program.fog, _pass.fog);
  if (program.time >= 0) glUniform1f(program.time, _pass.time);
  if (program.clipPlanes >= 0) glUniform2f(program.clipPlanes, _pass.clipPlanes.x, _pass.clipPlanes.y);
  vec3(program.bendOrigin, _pass.bend.origin);
  vec3(program.bendForward, _pass.bend.forward);
  vec3(program.bendOffset, _pass.bend.offset);
}

void Device::SetProperties(Program& program, const Material& material, const PropertyValues* block, unsigned override,
                           std::string_view overrideName) {
  // Textures are looked up on every call, even when the numbers can be kept, because units belong
  // to the context and another program may have changed them.
  for (const auto& property : program.properties) {
    if (property.kind != PropertyKind::Texture) continue;
    if (override != 0 && property.name == overrideName) {
      BindTexture(property.unit, override);
      continue;
    }
    // The block wins over the material; a property set in neither, or set to something other than
    // a texture, takes the shader's default.
    const PropertyValue* value = block != nullptr ? block->Find(property.name) : nullptr;
    if (value == nullptr) value = material.Values().Find(property.name);
    const Texture* texture =
        value != nullptr && value->kind == PropertyValue::Kind::Texture ? value->texture.Get() : nullptr;
    BindTexture(property.unit, TextureFor(texture, property.defaultTexture));
  }
  if (override == 0 && program.material == &material && program.block == block && program.valuesStamp == _frameStamp) {
    return;  // the numbers it holds are this material's already
  }
  // A draw with an override records no material, so the next draw with this program fails the test
  // above and sends its numbers again.
  program.material = override == 0 ? &material : nullptr;
  program.block = block;
  program.valuesStamp = _frameStamp;
  for (const auto& property : program.properties) {
    if (property.kind == PropertyKind::Texture) continue;
    const PropertyValue* value = block != nullptr ? block->Find(property.name) : nullptr;
    if (value == nullptr) value = material.Values().Find(property.name);
    const Vector4 number =
        value != nullptr && value->kind != PropertyValue::Kind::Texture ? value->vector : property.defaultValue;
    if (property.kind == PropertyKind::Float) {
      glUniform1f(property.location, number.x);
    } else {
      glUniform4f(property.location, number.x, number.y, number.z, number.w);
    }
  }
}

// The item's mesh and material must not be null, and the caller has already applied blend, cull
// and depth state. Use comes before the uniforms because they go to the current program.
void Device::DrawWith(Program& program, const DrawItem& item) {
  MeshBuffers& buffers = BuffersFor(*item.mesh);
  Use(program);
  if (program.objectToWorld >= 0) {
    glUniformMatrix4fv(program.objectToWorld, 1, GL_FALSE, glm::value_ptr(item.objectToWorld));
  }
  if (program.normalToWorld >= 0) {
    // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled, normal
    // (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the surface direction (1, -1, 0),
    // now (2, -1, 0).
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.objectToWorld)));
    glUniformMatrix3fv(program.normalToWorld, 1, GL_FALSE, glm::value_ptr(normal));
  }
  SetProperties(program, *item.material, item.block, 0, {});
  if (_state.vao != buffers.vao) {
    glBindVertexArray(buffers.vao);
    _state.vao = buffers.vao;
  }
  // The null pointer is offset 0 into the VAO's index buffer.
  glDrawElements(GL_TRIANGLES, buffers.count, GL_UNSIGNED_INT, nullptr);
  if (_stats != nullptr) {
    ++_stats->drawCalls;
    _stats->triangles += buffers.count / 3;
  }
}

void Device::Draw(const DrawItem& item) {
  const Shader* shader = item.material->GetShader().Get();
  if (shader == nullptr) return;
  Programs* programs = ProgramsFor(*shader);
  if (programs == nullptr) return;
  // Blended surfaces leave depth unwritten, so they do not hide things drawn later behind them.
  const bool opaque = item.material->blend == BlendMode::Opaque;
  ApplyState(item.material->blend, item.material->cull, opaque);
  DrawWith(programs->Base(), item);
}

bool Device::DrawOutline(const DrawItem& item) {
  const Shader* shader = item.material->GetShader().Get();
  if (shader == nullptr || !shader->HasOutlinePass()) return false;
  // A width in the item's block wins over the material's, as in SetProperties, so one renderer can
  // change or drop its outline alone.
  const PropertyValue* width = item.block != nullptr ? item.block->Find("_Outline") : nullptr;
  const float outline = width != nullptr ? width->vector.x : item.material->GetFloat("_Outline");
  // Written as a negation so that NaN is turned away along with zero and negative widths.
  if (!(outline > 0)) return false;
  Programs* programs = ProgramsFor(*shader);
  if (programs == nullptr || !programs->outline) return false;
  // The hull is pushed outwards and only its inside shows, around the silhouette.
  ApplyState(item.material->blend, CullMode::Front, item.material->blend == BlendMode::Opaque);
  DrawWith(*programs->outline, item);
  return true;
}

void Device::DrawLines(const std::vector<LineVertex>& lines, const Shader& shader) {
  if (lines.empty()) return;
  Programs* programs = ProgramsFor(shader);
  if (programs == nullptr) return;
  ApplyState(BlendMode::Transparent, CullMode::Off, false);
  Use(programs->Base());
  glBindVertexArray(_dynamicVao);
  _state.vao = _dynamicVao;
  glBindBuffer(GL_ARRAY_BUFFER, _dynamicBuffer);
  // Replacing the whole storage each time lets the driver keep the old contents for draws still
  // reading them, without a wait.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lines.size() * sizeof(LineVertex)), lines.data(),
               GL_STREAM_DRAW);
  glEnableVertexAttribArray(Position);
  glVertexAttribPointer(Position, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                        BufferOffset(offsetof(LineVertex, position)));
  glEnableVertexAttribArray(VertexColor);
  glVertexAttribPointer(VertexColor, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                        BufferOffset(offsetof(LineVertex, color)));
  // LineVertex has no uv; with the array disabled the shader reads a constant instead of fetching
  // from a buffer.
  glDisableVertexAttribArray(Uv);
  // Vertices are taken in pairs, so 6 make 3 segments and an odd last one is ignored.
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lines.size()));
  if (_stats != nullptr) ++_stats->drawCalls;
}

// Programs and meshes are emptied in place, because shaders and meshes keep an index into these
// lists and removing an entry would shift those after it. Textures are found by address, so theirs
// can be erased.
void Device::Purge() {
  for (auto& programs : _programs) {
    if (programs && !programs->shader) {
      programs->Delete();
      programs.reset();
    }
  }
  for (auto& buffers : _meshes) {
    if (!buffers.mesh && buffers.vao != 0) {
      glDeleteVertexArrays(1, &buffers.vao);
      glDeleteBuffers(1, &buffers.vertices);
      glDeleteBuffers(1, &buffers.indices);
      // Zeroing the VAO name marks the entry free for BuffersFor to use again.
      buffers = MeshBuffers{};
    }
  }
  std::erase_if(_textures, [](TextureEntry& entry) {
    if (entry.texture) return false;
    if (entry.name != 0) glDeleteTextures(1, &entry.name);
    return true;
  });
}

}  // namespace Engine::Gpu
