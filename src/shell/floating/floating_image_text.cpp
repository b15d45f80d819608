/*
 * Fills a label for one use, then leaves its movement to FloatingItem.
 */
#include "shell/floating/floating_image_text.h"

#include "engine/scene/scene_object.h"

namespace UI::Floating {

void FloatingImageText::Describe(Engine::Type<FloatingImageText>& type) {
  type.Base<FloatingItem>()
      .Field("targetTextMesh", &FloatingImageText::targetTextMesh)
      .Field("targetImage", &FloatingImageText::targetImage);
}

void FloatingImageText::Initialization(const Engine::Vector3& startPos, float time, std::function<void()> onComplete,
                                       std::string value, Engine::Ref<Engine::Texture> sprite) {
  InitFloating(startPos, time, std::move(onComplete));
  targetTextMesh->text = std::move(value);
  if (!sprite) {
    targetImage->GetSceneObject().SetActive(false);
    return;
  }
  // A pooled label may still have its icon hidden from an earlier use without a sprite, so it is
  // shown again here.
  targetImage->GetSceneObject().SetActive(true);
  targetImage->sprite = std::move(sprite);
}

void FloatingImageText::OnFrame() {
  // The base step goes first, so UpdateFloatingText sees the label already moved on for this
  // frame.
  FloatingItem::OnFrame();
  UpdateFloatingText();
}

}  // namespace UI::Floating
