#pragma once
/// IAnalyticsProvider: one outside analytics service as the analytics manager sees it, started once.
#include <string_view>

namespace Vexmoor::Analytics {

class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;
  virtual void Initialize(bool consent, std::string_view customUserId) = 0;
};

}  // namespace Vexmoor::Analytics
