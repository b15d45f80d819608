/*
 * Turns each button action into one call on the injected analytics manager, with fixed arguments.
 * Construct has to run before any action, because the methods use the manager unchecked.
 */
#pragma once
/// SendTestEvents: an analytics sample's buttons, each sending one test report to the analytics manager.
#include "engine/scene/component.h"
#include "framework/analytics/analytics_manager.h"

namespace Vexmoor::Analytics::Samples {

class SendTestEvents final : public Engine::Component {
 public:
  static void Describe(Engine::Type<SendTestEvents>& type) {
    // The action names are strings that repeat the method names; renaming a method does not rename
    // its action.
    type.Inject(&SendTestEvents::Construct)
        .Action("SendGameStartEvent", &SendTestEvents::SendGameStartEvent)
        .Action("SendGameCompletedEvent", &SendTestEvents::SendGameCompletedEvent)
        .Action("SendGameFailedEvent", &SendTestEvents::SendGameFailedEvent)
        .Action("SendCustomEvent", &SendTestEvents::SendCustomEvent)
        .Action("SendCustomEventWithValue", &SendTestEvents::SendCustomEventWithValue);
  }

  void Construct(Engine::Ref<AnalyticsManager> analyticsManager) { _analyticsManager = std::move(analyticsManager); }

  void SendGameStartEvent() { _analyticsManager->OnGameStarted("0"); }
  // Completed and failed reports pass the integer 0 before the text "0"; the start report passes
  // only the text.
  void SendGameCompletedEvent() { _analyticsManager->OnGameCompleted(0, "0"); }
  void SendGameFailedEvent() { _analyticsManager->OnGameFailed(0, "0"); }
  void SendCustomEvent() { _analyticsManager->OnCustomEvent("Analytics:TestEvent"); }
  // Differs from the plain custom event by the ":Value" ending and the number 300.
  void SendCustomEventWithValue() { _analyticsManager->OnCustomEvent("Analytics:TestEvent:Value", 300); }

 private:
  Engine::Ref<AnalyticsManager> _analyticsManager;
};

}  // namespace Vexmoor::Analytics::Samples
