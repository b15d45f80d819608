/*
 * Decides which material and property block each slot of a renderer draws with. A slot takes the
 * renderer's own copy first, then the shared material, and the built-in default when the material
 * list is empty. Copies and blocks sit in vectors that grow on demand, so they can be shorter than
 * the slot count and lookups check their length.
 */
#include "engine/graphics/render_component.h"

#include <stdexcept>

#include "engine/graphics/renderer.h"
#include "engine/scene/application.h"

namespace Engine {

// An empty list still counts as one slot, so index 0 is valid for the default material.
int RenderComponent::MaterialCount() const { return std::max<int>(1, static_cast<int>(materials.size())); }

Material* RenderComponent::SharedMaterial(int index) {
  if (index < 0 || index >= MaterialCount()) return nullptr;
  if (static_cast<std::size_t>(index) < materials.size()) return materials[static_cast<std::size_t>(index)].Get();
  return App().Service<Renderer>().BuiltInMaterial(DefaultMaterialPath());
}

Material& RenderComponent::GetMaterial(int index) {
  if (index < 0 || index >= MaterialCount()) {
    throw std::out_of_range(DebugName() + " has no material slot " + std::to_string(index));
  }
  const auto slot = static_cast<std::size_t>(index);
  // Growing moves only the pointers, so references returned earlier survive it, until SetMaterial
  // replaces that copy.
  if (_copies.size() <= slot) _copies.resize(slot + 1);
  if (!_copies[slot]) {
    const Material* shared = SharedMaterial(index);
    _copies[slot] = shared != nullptr ? shared->Clone() : std::make_unique<Material>();
  }
  return *_copies[slot];
}

void RenderComponent::SetMaterial(std::unique_ptr<Material> own, int index) {
  if (index < 0 || index >= MaterialCount()) {
    throw std::out_of_range(DebugName() + " has no material slot " + std::to_string(index));
  }
  const auto slot = static_cast<std::size_t>(index);
  if (_copies.size() <= slot) _copies.resize(slot + 1);
  // A null material removes the copy, and the slot draws with the shared one again.
  _copies[slot] = std::move(own);
}

void RenderComponent::SetPropertyBlock(const MaterialPropertyBlock& block, int index) {
  if (index < 0 || index >= MaterialCount()) {
    Log::Error("{}: there is no material slot {} for a property block", DebugName(), index);
    return;
  }
  const auto slot = static_cast<std::size_t>(index);
  if (_blocks.size() <= slot) _blocks.resize(slot + 1);
  _blocks[slot] = block;
}

void RenderComponent::GetPropertyBlock(MaterialPropertyBlock& block, int index) const {
  const auto slot = static_cast<std::size_t>(index);
  block = index >= 0 && slot < _blocks.size() ? _blocks[slot] : MaterialPropertyBlock{};
}

bool RenderComponent::IsVisible() const {
  const Renderer* renderer = App().FindService<Renderer>();
  // The starting -1 means no camera has drawn it yet.
  return renderer != nullptr && _visibleFrame >= 0 && _visibleFrame == renderer->FramesDrawn();
}

const Material* RenderComponent::DrawMaterial(int index) {
  // A negative index becomes a huge number here, fails the length test and gets nullptr from
  // SharedMaterial.
  const auto slot = static_cast<std::size_t>(index);
  if (slot < _copies.size() && _copies[slot]) return _copies[slot].get();
  return SharedMaterial(index);
}

const PropertyValues* RenderComponent::DrawBlock(int index) const {
  const auto slot = static_cast<std::size_t>(index);
  // The pointer leads into _blocks, so setting a block on a new slot may invalidate it.
  if (slot < _blocks.size() && !_blocks[slot].IsEmpty()) return &_blocks[slot];
  return nullptr;
}

void RenderComponent::OnEnable() { App().Service<Renderer>().Add(*this); }
void RenderComponent::OnDisable() { App().Service<Renderer>().Remove(*this); }

}  // namespace Engine
