#pragma once
/// SaveMode: how a call that changes a save store writes its file.

namespace Vexmoor::Lite::Utils {

enum class SaveMode {
  Normal = 0,  ///< Writes unless the store's save cooldown is running.
  Force = 1,   ///< Always writes.
  Skip = 2,    ///< Changes memory only.
};

}  // namespace Vexmoor::Lite::Utils
