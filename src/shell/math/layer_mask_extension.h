#pragma once
/// LayerMaskExtension: builds and reads layer masks, the 32-bit sets of object layers (bit i is layer i), by layer
/// name or number. Names come from the layer table of the application alive now.
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace LayerMaskExtension {

/// A name that no layer has is logged as an error and sets no bit.
int NamesToMask(const std::vector<std::string>& layerNames);
int Create(const std::vector<std::string>& layerNames);
/// Each number's bit, the number taken modulo 32.
int LayerNumbersToMask(const std::vector<int>& layerNumbers);
int Create(const std::vector<int>& layerNumbers);
int Inverse(int original);
int AddToMask(int original, const std::vector<std::string>& layerNames);
int RemoveFromMask(int original, const std::vector<std::string>& layerNames);
/// The names of the layers in the mask, in layer order; layers without a name are left out.
std::vector<std::string> MaskToNames(int original);
std::string MaskToString(int original);
std::string MaskToString(int original, const std::string& delimiter);
bool IsInLayerMask(const Engine::SceneObject& obj, int mask);

}  // namespace LayerMaskExtension
