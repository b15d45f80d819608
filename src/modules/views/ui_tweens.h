#pragma once
/// Tweens of UI values: a canvas group's alpha and an image's fill. Each is owned by the component it changes, so
/// it ends with it, and Tweening::Kill of that component stops it.
#include "modules/tween/tween.h"

namespace Engine {
class CanvasGroup;
class UiImage;
}  // namespace Engine

namespace Views {

Tweening::Tween Fade(Engine::CanvasGroup& group, float alpha, float duration);
Tweening::Tween Fill(Engine::UiImage& image, float amount, float duration);

}  // namespace Views
