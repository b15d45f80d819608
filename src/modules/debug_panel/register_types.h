#pragma once
/// The debug options panel's content types, registered once per Application.
#include "engine/scene/type.h"

namespace DebugPanel {

/// Registers DebugPanel (the panel) and DebugPanelTapOpener.
void RegisterDebugPanelTypes(Engine::TypeRegistry& types);

}  // namespace DebugPanel
