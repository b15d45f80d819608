#pragma once
/// The shell's signals: plain payloads fired on the signal bus, declared once for the whole project by the game
/// installer. A sender makes a new one for every fire.
#include <string>

#include "engine/core/math.h"
#include "shell/signals/gesture_type.h"
#include "shell/signals/popup_animation.h"

namespace Ostwick {

struct GameSignals {
  /// A level started; the pre-game screen's start button fires one with Level 0.
  struct LevelStartSignal {
    int Level = 0;
  };
  struct LevelCompleteSignal {
    int Level = 0;
  };
  struct LoadingScreenCompletedSignal {};
  struct ForceGlobalSaveSignal {};
};

struct LevelLoadSignal {};
struct LevelFailSignal {};
struct LevelLoadNextSignal {};
struct LevelLoadSameSignal {};
struct ScoreUpdateSignal {};

struct ProgressUpdateSignal {
  float Progress = 0;
};

struct GameMessageSignal {
  std::string Message;
  Engine::Color TextColor = Engine::Color::White;
};

struct GamePopupSignal {
  Engine::Vector3 WorldPosition{0, 0, 0};
  std::string Message;
  Engine::Color TextColor = Engine::Color::White;
  Ostwick::PopupAnimation PopupAnimation = Ostwick::PopupAnimation::MoveUpAndFade;
};

struct GameGestureSignal {
  Ostwick::GestureType GestureType = Ostwick::GestureType::None;
  Engine::Vector3 ScreenPosition{0, 0, 0};
};

struct EntityUpdateSignal {};
struct CurrencyUpdateSignal {};

struct CurrencyAddPopupSignal {
  Engine::Vector3 WorldPosition{0, 0, 0};
  int CurrencyValue = 0;
};

struct CrossedWinSignal {};

/// Kept as a name for level-wide signals; it carries nothing.
struct LevelSignals {};

}  // namespace Ostwick
