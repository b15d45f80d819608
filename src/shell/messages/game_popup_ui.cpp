/*
 * Turns each popup signal into a short animation of one text slot. While the component is enabled
 * the signal bus drives OnPopup, which hands the signal's parts to ShowPopup; that projects the
 * world point onto the screen, fills the slot and starts its tweens. The call returns at once and
 * the tweens play on over the following frames, so popups on different slots can overlap. The ring
 * index and the cached camera are what one call leaves for the next.
 */
#include "shell/messages/game_popup_ui.h"

#include "engine/scene/scene_object.h"
#include "modules/tween/tweens.h"
#include "modules/views/ui_tweens.h"

namespace Ostwick {

void GamePopupUI::Describe(Engine::Type<GamePopupUI>& type) {
  type.Field("popupTexts", &GamePopupUI::popupTexts)
      .Field("popupCgs", &GamePopupUI::popupCgs)
      .Field("defaultOffset", &GamePopupUI::defaultOffset)
      .Field("duration", &GamePopupUI::duration)
      .Inject(&GamePopupUI::_signalBus)
      .Action("ShowPopupDebug", &GamePopupUI::ShowPopupDebug);
}

void GamePopupUI::OnCreate() {
  _camera = Engine::Camera::Main(App());
  // Keeps the texts unseen until ShowPopup raises the alpha of their slot to 1.
  for (const Engine::Ref<Engine::CanvasGroup>& group : popupCgs) group->alpha = 0;
}

void GamePopupUI::OnEnable() { _signalBus->Subscribe<GamePopupSignal>(this, &GamePopupUI::OnPopup); }

void GamePopupUI::OnDisable() { _signalBus->Unsubscribe<GamePopupSignal>(this, &GamePopupUI::OnPopup); }

void GamePopupUI::OnPopup(const GamePopupSignal& signal) {
  ShowPopup(signal.WorldPosition, signal.Message, signal.TextColor, signal.PopupAnimation);
}

void GamePopupUI::ShowPopup(const Engine::Vector3& worldPosition, const std::string& message,
                            const Engine::Color& textColor, PopupAnimation popupAnimation) {
  // Cameras announce themselves when enabled, which may come after this component was created.
  if (!_camera) _camera = Engine::Camera::Main(App());
  const Engine::Vector3 point = _camera->WorldToScreenPoint(worldPosition);
  const auto slot = static_cast<std::size_t>(_lastIndex);
  // The slot's own text and group are held from here on, so an animation's later steps stay on this slot
  // whatever popups come meanwhile.
  Engine::Ref<Engine::Text> text = popupTexts.at(slot);
  Engine::Ref<Engine::CanvasGroup> group = popupCgs.at(slot);
  Engine::Transform& transform = text->GetTransform();
  transform.SetPosition(point);
  text->text = message;
  group->alpha = 1;
  text->color = textColor;

  const float d = duration;
  const Engine::Vector3 o = defaultOffset;
  switch (popupAnimation) {
    case PopupAnimation::MoveUpAndFade:
      // A pop that ran on this slot before leaves it shrunk to nothing.
      transform.SetLocalScale(Engine::Vector3(1));
      Tweening::Move(*text, point + o, d);
      // The delay puts the fade in the second half of the move: with a duration of 1.5 the text
      // travels for 1.5 seconds and starts to fade at 0.75.
      Views::Fade(*group, 0, d / 2).SetDelay(d / 2);
      break;
    case PopupAnimation::ScalePop:
      transform.SetLocalScale(Engine::Vector3(0));
      Tweening::Scale(*text, 1, d / 2)
          .SetEase(Tweening::Ease::InBounce)
          .SetOwner(*this)
          .OnComplete([this, text, group, d] {
            Tweening::Scale(*text, 0, d / 2).SetEase(Tweening::Ease::InBounce).SetOwner(*this).OnComplete([group] {
              if (group) group->alpha = 0;
            });
          });
      break;
    case PopupAnimation::ScaleUpDownAndFade:
      // This animation does not travel, so half the offset is applied at once: with (0, 300, 0)
      // the text stands 150 pixels above the point.
      transform.SetPosition(point + o / 2.0f);
      transform.SetLocalScale(Engine::Vector3(0));
      Tweening::Scale(*text, 1, d / 2);
      Views::Fade(*group, 0, d / 2).SetDelay(d / 2);
      break;
  }
  // Wraps by the number of texts: with three slots the index runs 0, 1, 2, 0.
  _lastIndex = slot + 1 >= popupTexts.size() ? 0 : _lastIndex + 1;
}

void GamePopupUI::ShowPopupDebug(Engine::Vector3 /*endPosOffset*/) {
  ShowPopup(Engine::Vector3(0), "Debug", Engine::Color::Black, PopupAnimation::MoveUpAndFade);
}

}  // namespace Ostwick
