#pragma once
/// BlockSection: a path block of a runner track that measures its own length from the first mesh below it.
#include "runner/path/block.h"

namespace Ostwick::Runner {

class BlockSection final : public PathCreator::Block {
 public:
  static void Describe(Engine::Type<BlockSection>& type) {
    type.Base<PathCreator::Block>()
        .Field("lengthX", &BlockSection::lengthX)
        .Field("lengthZ", &BlockSection::lengthZ)
        .Action("Init", &BlockSection::Init);
  }

  /// The mesh's size along x and z times its object's local scale; filled by Init.
  float lengthX = 0;
  float lengthZ = 0;

  /// Measures the first mesh filter on the block or below it; logs an error and measures nothing without one.
  void Init();
};

}  // namespace Ostwick::Runner
