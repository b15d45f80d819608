/*
 * Leaves the hashing to the engine; equal texts give equal hashes.
 */
#include "framework/analytics/sha256_util.h"

#include "engine/core/digest.h"

namespace Vexmoor::Analytics::SHA256Util {

std::string Hash(std::string_view value) { return Engine::Sha256Hex(value); }

}  // namespace Vexmoor::Analytics::SHA256Util
