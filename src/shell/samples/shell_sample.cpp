/*
 * Drives the shell's message, popup, hint and score displays from actions that can be called by
 * name. Messages, popups and hints are taken in turn from fixed lists and leave as signals on the
 * bus, so this component holds no reference to what displays them. The score works differently: it
 * calls its view, final score and stars directly, and the stars wait for the final score's
 * callback.
 */
#include "shell/samples/shell_sample.h"

#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "shell/messages/game_gesture_ui.h"
#include "shell/signals/shell_signals.h"

namespace Ostwick::Samples {

namespace {

struct Message {
  std::string_view text;
  Engine::Color color;
};
constexpr std::array messages{Message{"NICE DROP!", {1.0f, 0.62f, 0.2f, 1}},
                              Message{"WATCH OUT!", {1.0f, 0.4f, 0.42f, 1}},
                              Message{"COMBO x3", {0.45f, 0.9f, 0.55f, 1}}};

struct Popup {
  std::string_view text;
  PopupAnimation animation;
  std::string_view animationName;
  float across;  ///< World units beside the anchor, so that popups in a row do not cover each other.
};
constexpr std::array popups{Popup{"+10", PopupAnimation::MoveUpAndFade, "MoveUpAndFade", -0.8f},
                            Popup{"POW!", PopupAnimation::ScalePop, "ScalePop", 0},
                            Popup{"+25", PopupAnimation::ScaleUpDownAndFade, "ScaleUpDownAndFade", 0.8f}};

struct Hint {
  GestureType type;
  std::string_view name;
};
// The round ends with None, the same type that HideHint fires.
constexpr std::array hints{
    Hint{GestureType::Tap, "Tap"},       Hint{GestureType::SwipeUp, "SwipeUp"},     Hint{GestureType::Drag, "Drag"},
    Hint{GestureType::Cursor, "Cursor"}, Hint{GestureType::SwipeLeft, "SwipeLeft"}, Hint{GestureType::None, "None"}};

// Steps through a list endlessly: with three items the index goes 0, 1, 2, 0. The index must start
// within the list, since it is used before it is advanced. The returned reference points into the
// constant array and so stays valid.
template <typename T, std::size_t N>
const T& Next(const std::array<T, N>& items, int& index) {
  const T& item = items[static_cast<std::size_t>(index)];
  index = (index + 1) % static_cast<int>(N);
  return item;
}

}  // namespace

void ShellSample::Describe(Engine::Type<ShellSample>& type) {
  type.Field("popupAnchor", &ShellSample::popupAnchor)
      .Field("hintAnchor", &ShellSample::hintAnchor)
      .Field("scoreView", &ShellSample::scoreView)
      .Field("finalScore", &ShellSample::finalScore)
      .Field("stars", &ShellSample::stars)
      .Field("scoreEntities", &ShellSample::scoreEntities)
      .Field("scoreValue", &ShellSample::scoreValue)
      .Field("starCount", &ShellSample::starCount)
      .Field("starDuration", &ShellSample::starDuration)
      .Field("tutorial", &ShellSample::tutorial)
      .Inject(&ShellSample::_signalBus)
      .Action("SendMessage", &ShellSample::SendMessage)
      .Action("SendPopup", &ShellSample::SendPopup)
      .Action("SendHint", &ShellSample::SendHint)
      .Action("HideHint", &ShellSample::HideHint)
      .Action("ShowScore", &ShellSample::ShowScore)
      .Action("HideScore", &ShellSample::HideScore);
}

void ShellSample::OnEnable() {
  // The tutorial is optional; without one there is no event to listen to.
  if (tutorial) WhileEnabled(tutorial->onStepComplete, &ShellSample::OnTutorialStep);
}

void ShellSample::OnTutorialStep(int index) {
  // The index counts from 0, so the first of three steps is logged as 1 of 3.
  Engine::Log::Info("ShellSample: tutorial step {} of {} done", index + 1, tutorial->tutorialSteps.size());
}

void ShellSample::SendMessage() {
  const Message& message = Next(messages, _message);
  Engine::Log::Info("ShellSample: message \"{}\"", message.text);
  // A string_view does not convert to std::string by itself, so the copy is spelled out.
  _signalBus->Fire(GameMessageSignal{std::string(message.text), message.color});
}

void ShellSample::SendPopup() {
  const Popup& popup = Next(popups, _popup);
  Engine::Log::Info("ShellSample: popup \"{}\" ({})", popup.text, popup.animationName);
  // Shifts along the world's x axis only: the three popups land at -0.8, 0 and 0.8 from the
  // anchor.
  const Engine::Vector3 at = popupAnchor->GetTransform().Position() + Engine::Vector3(popup.across, 0, 0);
  _signalBus->Fire(GamePopupSignal{at, std::string(popup.text), Engine::Color::White, popup.animation});
}

void ShellSample::SendHint() {
  const Hint& hint = Next(hints, _hint);
  Engine::Log::Info("ShellSample: hint {}", hint.name);
  // A hide still pending from an earlier SwipeUp would otherwise cut short the hint fired next.
  CancelInvoke("HideHint");
  _signalBus->Fire(GameGestureSignal{hint.type, hintAnchor->GetTransform().Position()});
  // Waits 0.05 seconds beyond the swipe's duration, so that the hide does not fall within it.
  if (hint.type == GestureType::SwipeUp) Invoke("HideHint", GameGestureUI::swipeDuration + 0.05f);
}

void ShellSample::HideHint() { _signalBus->Fire(GameGestureSignal{GestureType::None, {0, 0, 0}}); }

void ShellSample::ShowScore() {
  Engine::Log::Info("ShellSample: final score of {} with {} entities", scoreValue, scoreEntities);
  scoreView->Show();
  finalScore->Prepare(scoreEntities, scoreValue);
  // The callback may run after this component is gone, so it holds a reference it can test instead
  // of a bare this.
  Engine::Ref<ShellSample> self(this);
  finalScore->Show([self] {
    if (!self) return;
    Engine::Log::Info("ShellSample: the score is in; {} stars", self->starCount);
    self->stars->ShowStars(self->starCount, self->starDuration);
  });
}

void ShellSample::HideScore() { scoreView->Hide(); }

}  // namespace Ostwick::Samples
