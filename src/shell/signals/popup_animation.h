#pragma once
/// PopupAnimation: how a world-space popup text appears and goes.
namespace Ostwick {

enum class PopupAnimation { MoveUpAndFade = 0, ScalePop = 1, ScaleUpDownAndFade = 2 };

}  // namespace Ostwick
