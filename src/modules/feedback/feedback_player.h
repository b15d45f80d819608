#pragma once
/// FeedbackPlayer: plays the feedback steps on its object (its enabled FeedbackStep components, in their order),
/// all together or one after another, each at its delay.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/scheduler.h"
#include "engine/scene/component.h"

namespace Feedback {

class FeedbackStep;

enum class StepOrder {
  Together,  ///< Each step starts its delay after the play starts.
  InOrder,   ///< Each step starts its delay after the one before it ends.
};

class FeedbackPlayer final : public Engine::Component {
 public:
  static void Describe(Engine::Type<FeedbackPlayer>& type);

  StepOrder order = StepOrder::Together;

  /// Starts the steps; a play still running is stopped first. Steps due at once start within the call.
  void Play();
  /// Drops the steps still to come and ends those running.
  void Stop();
  bool IsPlaying() const { return _playing; }
  /// Seconds from Play until the last step ends, as the steps are now.
  float TotalDuration() const;

  /// Raised when a play has run to its end (not when it is stopped).
  Engine::Event<> completed;

 private:
  void OnDisable() override { Stop(); }
  std::vector<FeedbackStep*> Steps() const;
  void Begin(FeedbackStep& step);
  void Finish();

  std::vector<Engine::ScheduleHandle> _pending;
  std::vector<Engine::Ref<FeedbackStep>> _begun;
  bool _playing = false;
};

}  // namespace Feedback

namespace Engine {
template <>
struct EnumNames<Feedback::StepOrder> {
  static constexpr std::array<std::pair<Feedback::StepOrder, std::string_view>, 2> values{
      {{Feedback::StepOrder::Together, "Together"}, {Feedback::StepOrder::InOrder, "InOrder"}}};
};
}  // namespace Engine
