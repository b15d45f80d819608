/*
 * Converts between layer names, layer numbers and int masks. Public functions take and return int,
 * but the bit work goes through the unsigned helpers Bits, Mask and Bit. Functions that take names
 * share NamedBits, so they treat an unknown name alike, and the string forms build on MaskToNames.
 */
#include "shell/math/layer_mask_extension.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace LayerMaskExtension {

namespace {
constexpr int layerCount = 32;

// Bits are worked on unsigned, so layer 31 is a bit like any other.
std::uint32_t Bits(int mask) { return static_cast<std::uint32_t>(mask); }
int Mask(std::uint32_t bits) { return static_cast<int>(bits); }
// The modulo keeps the shift below the width of the type, where a larger shift would be undefined:
// layer 33 becomes bit 1, and -1 becomes bit 31.
std::uint32_t Bit(int layer) { return std::uint32_t{1} << (static_cast<std::uint32_t>(layer) % layerCount); }

std::uint32_t NamedBits(const std::vector<std::string>& layerNames) {
  const Engine::Layers& layers = Engine::Application::Current().GetLayers();
  std::uint32_t bits = 0;
  for (const std::string& name : layerNames) {
    const int layer = layers.NameToLayer(name);
    // Checked before Bit, which would wrap a negative number onto a real layer.
    if (layer < 0) {
      Engine::Log::Error("There is no layer named \"{}\"", name);
      continue;
    }
    bits |= Bit(layer);
  }
  return bits;
}
}  // namespace

int NamesToMask(const std::vector<std::string>& layerNames) { return Mask(NamedBits(layerNames)); }

int Create(const std::vector<std::string>& layerNames) { return NamesToMask(layerNames); }

int LayerNumbersToMask(const std::vector<int>& layerNumbers) {
  std::uint32_t bits = 0;
  for (const int layer : layerNumbers) bits |= Bit(layer);
  return Mask(bits);
}

int Create(const std::vector<int>& layerNumbers) { return LayerNumbersToMask(layerNumbers); }

// Flips all 32 bits, named layers or not: an empty mask becomes -1, every layer.
int Inverse(int original) { return Mask(~Bits(original)); }

int AddToMask(int original, const std::vector<std::string>& layerNames) {
  return Mask(Bits(original) | NamedBits(layerNames));
}

// An unknown name clears nothing, and removing a layer that is not in the mask changes nothing.
int RemoveFromMask(int original, const std::vector<std::string>& layerNames) {
  return Mask(Bits(original) & ~NamedBits(layerNames));
}

std::vector<std::string> MaskToNames(int original) {
  const Engine::Layers& layers = Engine::Application::Current().GetLayers();
  std::vector<std::string> names;
  for (int layer = 0; layer < layerCount; ++layer) {
    if ((Bits(original) & Bit(layer)) == 0) continue;
    const std::string& name = layers.LayerToName(layer);
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

std::string MaskToString(int original) { return MaskToString(original, ", "); }

std::string MaskToString(int original, const std::string& delimiter) {
  std::string joined;
  for (const std::string& name : MaskToNames(original)) {
    // An empty joined text reliably means the first name, because MaskToNames leaves out empty
    // names.
    if (!joined.empty()) joined += delimiter;
    joined += name;
  }
  return joined;
}

bool IsInLayerMask(const Engine::SceneObject& obj, int mask) { return (Bits(mask) & Bit(obj.Layer())) != 0; }

}  // namespace LayerMaskExtension
