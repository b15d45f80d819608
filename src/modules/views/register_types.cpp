/*
 * Binds the view components to string names in the registry the caller passes in.
 */
#include "modules/views/register_types.h"

#include "modules/views/progress_indicator.h"
#include "modules/views/view.h"

namespace Views {

void RegisterViewsTypes(Engine::TypeRegistry& types) {
  types.Register<View>("View");
  types.Register<ProgressIndicator>("ProgressIndicator");
}

}  // namespace Views
