/*
 * The panel shows what is still missing as a rounded-up number and what is done as a fill
 * fraction. Focus and Unfocus share ScaleTo, which moves between two scales fixed in OnCreate, so
 * the panel must be at its resting scale when created.
 */
#include "arcade_idle/trigger/resource_filler_view.h"

#include <cmath>

#include "engine/core/text.h"
#include "engine/scene/transform.h"
#include "modules/tween/tweens.h"

namespace ArcadeIdle::Trigger {

namespace {
/// Seconds.
constexpr float scaleTime = 0.25f;
}  // namespace

void ResourceFillerView::Describe(Engine::Type<ResourceFillerView>& type) {
  type.Field("ui", &ResourceFillerView::ui)
      .Field("requiredText", &ResourceFillerView::requiredText)
      .Field("fillImg", &ResourceFillerView::fillImg)
      .Field("previewImg", &ResourceFillerView::previewImg)
      .Field("focusedScale", &ResourceFillerView::focusedScale);
}

void ResourceFillerView::OnCreate() {
  _startScale = ui->GetTransform().LocalScale();
  _largeScale = _startScale * focusedScale;
}

// With 3 left of 12, the text reads 3 and the image fills to 1 - 3 / 12 = 0.75.
void ResourceFillerView::UpdateView(const Resource::ResourceData& requiredResource, float currentRequiredAmount,
                                    float totalRequiredAmount) {
  // Rounding up keeps a part of a unit visible: 0.4 left still reads 1.
  requiredText->text = Engine::FormatInteger(static_cast<long long>(std::ceil(currentRequiredAmount)));
  previewImg->sprite = requiredResource.unitPreviewSprite;
  // Nothing to hand in is as good as everything handed in.
  fillImg->fillAmount = totalRequiredAmount != 0 ? 1 - currentRequiredAmount / totalRequiredAmount : 1.0f;
}

void ResourceFillerView::Focus() { ScaleTo(_largeScale); }

void ResourceFillerView::Unfocus() { ScaleTo(_startScale); }

void ResourceFillerView::ScaleTo(const Engine::Vector3& scale) {
  // Leaving during the grow would otherwise leave two tweens driving the same scale.
  _tween.Kill();
  _tween = Tweening::Scale(*ui, scale, scaleTime).SetEase(Tweening::Ease::InSine);
}

void ResourceFillerView::Hide() { ui->SetActive(false); }

}  // namespace ArcadeIdle::Trigger
