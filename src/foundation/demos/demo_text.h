#pragma once
/// The texts that the demos write for vectors, colours and pairs: numbers in their shortest exact form.
#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/text.h"

namespace Vexmoor::Utils::Samples {

inline std::string VectorText(const Engine::Vector3& v) {
  return "(" + Engine::FormatFloat(v.x) + ", " + Engine::FormatFloat(v.y) + ", " + Engine::FormatFloat(v.z) + ")";
}
inline std::string VectorText(const glm::ivec3& v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
inline std::string PairText(const std::pair<int, int>& pair) {
  return "(" + std::to_string(pair.first) + ", " + std::to_string(pair.second) + ")";
}
inline std::string ColorText(const Engine::Color& c) {
  return "RGBA(" + Engine::FormatFloat(c.r) + ", " + Engine::FormatFloat(c.g) + ", " + Engine::FormatFloat(c.b) + ", " +
         Engine::FormatFloat(c.a) + ")";
}

}  // namespace Vexmoor::Utils::Samples
