#pragma once
/// FBAnalytics: a placeholder for the social network's app events, which the analytics services now start.
#include "engine/scene/component.h"

class FBAnalytics final : public Engine::Component {
 public:
  /// The app-events start-up's completion; there is nothing left to do on it.
  void FbInitCallback() {}
};
