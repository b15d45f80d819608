#pragma once
/// ArcadeIdleHelper: number text for the arcade-idle resource panel.
#include <string>

#include "shell/display/ui_utils.h"

namespace Ostwick::ArcadeIdleHelper {

/// The screens' short form with K, M and B.
inline std::string ToFormattedTextValue(int num) { return UIUtils::MakeKmb(num); }

}  // namespace Ostwick::ArcadeIdleHelper
