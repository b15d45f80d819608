#pragma once
/// GAProgression: the status of a progression event, passed to the game-analytics service as its status of the
/// same number.

namespace Vexmoor::Analytics {

enum class GAProgression { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

}  // namespace Vexmoor::Analytics
