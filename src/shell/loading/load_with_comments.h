#pragma once
/// LoadWithComments: a loading overlay that, while it is up, shows one random comment after another, each with dots
/// that grow from one to four.
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "shell/loading/load_transition_ui_base.h"

namespace Ostwick::LoadingTransition {

class LoadWithComments final : public LoadTransitionUIBase {
 public:
  static void Describe(Engine::Type<LoadWithComments>& type);

  Engine::Ref<Engine::Text> commentsText;
  /// Not empty while the overlay is shown.
  std::vector<std::string> comments;
  /// Seconds of game time one comment is shown.
  float changeAfter = 1;
  /// Seconds of game time of blank text between comments.
  float changeDelay = 0.5f;

  /// The overlay comes in and the comments start.
  void Show() override;
  /// The overlay goes; the comments stop after the one being shown and its blank.
  void Hide() override;

  bool IsShown() const { return _show; }

 private:
  Engine::Routine Comments();

  bool _show = false;
  Engine::ScheduleHandle _comments;
};

}  // namespace Ostwick::LoadingTransition
