#pragma once
/// RotationUtils: interpolation between two angles the short way round.

namespace Vexmoor::Utils::RotationUtils {

/// Part-way from a to b (degrees), t clamped to [0, 1], turning at most 180 degrees; a tie of exactly 180 turns toward
/// smaller angles. Starts from a brought into [0, 360) and is not normalised again, so it may leave that range.
float Lerp(float a, float b, float t);

}  // namespace Vexmoor::Utils::RotationUtils
