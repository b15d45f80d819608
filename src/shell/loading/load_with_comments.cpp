/*
 * Adds a routine of changing comments to the base overlay. Show raises a flag and starts the
 * routine; Hide only lowers the flag, which the routine reads between comments to end itself.
 */
#include "shell/loading/load_with_comments.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace Ostwick::LoadingTransition {

namespace {
/// The share of a comment's time that each further dot waits for.
constexpr float dotShare = 0.33f;
constexpr int maxDots = 4;
}  // namespace

void LoadWithComments::Describe(Engine::Type<LoadWithComments>& type) {
  type.Base<LoadTransitionUIBase>()
      .Field("commentsText", &LoadWithComments::commentsText)
      .Field("comments", &LoadWithComments::comments)
      .Field("changeAfter", &LoadWithComments::changeAfter)
      .Field("changeDelay", &LoadWithComments::changeDelay);
}

void LoadWithComments::Show() {
  LoadTransitionUIBase::Show();
  _show = true;
  commentsText->text.clear();
  // A show over a show keeps one run of comments.
  StopRoutine(_comments);
  // The handle is kept because a routine from an earlier show may still be finishing its last
  // comment when the next show comes.
  _comments = StartRoutine(Comments());
}

void LoadWithComments::Hide() {
  LoadTransitionUIBase::Hide();
  _show = false;
}

Engine::Routine LoadWithComments::Comments() {
  if (comments.empty()) {
    Engine::Log::Error("{}: there are no comments to show while loading", DebugName());
    co_return;
  }
  do {
    const std::string comment =
        comments[static_cast<std::size_t>(App().GetRandom().Range(0, static_cast<int>(comments.size())))];
    for (float t = 0; t < changeAfter;) {
      t += DeltaTime();
      // With changeAfter 1, t = 0.5 gives 0.5 / 0.33 = 1.52, so two dots; t = 1 gives 3.03, so
      // four. The lower bound covers a first frame with no elapsed time, the upper one a long
      // frame.
      const int dots = std::clamp(static_cast<int>(std::ceil(t / changeAfter / dotShare)), 1, maxDots);
      commentsText->text = comment + std::string(static_cast<std::size_t>(dots), '.');
      co_await Engine::NextFrame{};
    }
    commentsText->text.clear();
    co_await Engine::WaitSeconds{changeDelay};
  } while (_show);
}

}  // namespace Ostwick::LoadingTransition
