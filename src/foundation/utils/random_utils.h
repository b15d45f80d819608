#pragma once
/// RandomUtils: a fair coin flip from a generator of its own.

namespace Vexmoor::Utils::RandomUtils {

/// True or false, equally likely. Draws from one generator with the default seed, made on the first call and kept
/// for the life of the process; main thread only.
bool CoinFlip();

}  // namespace Vexmoor::Utils::RandomUtils
