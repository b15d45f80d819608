#pragma once
/// MathsUtils: number helpers of the shell.
namespace Ostwick::MathsUtils {

/// source carried from the range sourceFrom..sourceTo to targetFrom..targetTo, without clamping; the source range
/// must not be empty.
constexpr float Remap(float source, float sourceFrom, float sourceTo, float targetFrom, float targetTo) {
  return (source - sourceFrom) * (targetTo - targetFrom) / (sourceTo - sourceFrom) + targetFrom;
}

}  // namespace Ostwick::MathsUtils
