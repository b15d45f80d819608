/*
 * Passes the panel and its tap opener to the registry, each under its own name string.
 */
#include "modules/debug_panel/register_types.h"

#include "modules/debug_panel/debug_panel.h"
#include "modules/debug_panel/tap_opener.h"

namespace DebugPanel {

void RegisterDebugPanelTypes(Engine::TypeRegistry& types) {
  types.Register<Panel>("DebugPanel");
  types.Register<TapOpener>("DebugPanelTapOpener");
}

}  // namespace DebugPanel
