/*
 * Maps each gesture signal to a sprite and a position on one shared image. Signals and the initial
 * hide both go through UpdateGesture, which first ends any running swipe and then sets the image
 * up afresh.
 */
#include "shell/messages/game_gesture_ui.h"

#include "engine/scene/scene_object.h"
#include "modules/tween/tweens.h"

namespace Ostwick {

void GameGestureUI::Describe(Engine::Type<GameGestureUI>& type) {
  type.Field("cursorSprite", &GameGestureUI::cursorSprite)
      .Field("tapSprite", &GameGestureUI::tapSprite)
      .Field("dragSprite", &GameGestureUI::dragSprite)
      .Field("swipeSprite", &GameGestureUI::swipeSprite)
      .Field("spriteRenderer", &GameGestureUI::spriteRenderer)
      .Inject(&GameGestureUI::_signalBus);
}

void GameGestureUI::OnCreate() { UpdateGesture(GestureType::None, Engine::Vector3(0)); }

void GameGestureUI::OnEnable() { _signalBus->Subscribe<GameGestureSignal>(this, &GameGestureUI::OnGesture); }

void GameGestureUI::OnDisable() { _signalBus->Unsubscribe<GameGestureSignal>(this, &GameGestureUI::OnGesture); }

void GameGestureUI::OnGesture(const GameGestureSignal& signal) {
  UpdateGesture(signal.GestureType, signal.ScreenPosition);
}

void GameGestureUI::UpdateGesture(GestureType type, const Engine::Vector3& position) {
  // A swipe still rising would carry the new hint off and clear its sprite.
  _swipe.Kill();
  Engine::UiImage& image = *spriteRenderer;
  image.GetTransform().SetPosition(position);
  // An earlier None may have disabled the image, so it is enabled again for each hint.
  image.SetEnabled(true);
  switch (type) {
    case GestureType::None:
      image.sprite = {};
      image.SetEnabled(false);
      break;
    case GestureType::Cursor: image.sprite = cursorSprite; break;
    case GestureType::Tap: image.sprite = tapSprite; break;
    case GestureType::Drag: image.sprite = dragSprite; break;
    case GestureType::SwipeUp: {
      image.sprite = swipeSprite;
      Engine::Ref<Engine::UiImage> target(image);
      // The image is already at position, so with position.y 300 it rises from 300 to 500. The
      // callback holds a Ref and tests it, since the image may be gone by then.
      _swipe = Tweening::MoveY(image, position.y + swipeRise, swipeDuration).SetOwner(*this).OnComplete([target] {
        if (target) target->sprite = {};
      });
      break;
    }
    // These directions share the swipe sprite but do not move; the hint stays until the next
    // update.
    case GestureType::SwipeDown:
    case GestureType::SwipeLeft:
    case GestureType::SwipeRight: image.sprite = swipeSprite; break;
  }
}

}  // namespace Ostwick
