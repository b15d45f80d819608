#include "shell/screens/icon_pulse.h"

#include "engine/scene/scene_object.h"
#include "modules/tween/tweens.h"

namespace Ostwick {

void PulseIcon(Engine::SceneObject& icon) {
  icon.GetTransform().SetLocalScale(Engine::Vector3(1));
  // The swell ends silently with the icon, so the icon is still there when it completes.
  Tweening::Scale(icon, 1.25f, 0.2f).OnComplete([target = Engine::Ref<Engine::SceneObject>(icon)] {
    Tweening::Scale(*target, 1, 0.2f);
  });
}

}  // namespace Ostwick
