/*
 * Passes the first call on to the manager and raises the flag only after Initialize returns, so a
 * throw leaves a later call free to try again.
 */
#include "framework/bootstrap/analytics_initializer.h"

namespace Vexmoor::Analytics::Bootstrap {

void AnalyticsInitializer::InitializeSDKs(bool consentGiven, std::string_view userId) {
  if (_initialized.Value()) return;
  _analyticsManager->Initialize(consentGiven, userId);
  _initialized.SetValue(true);
}

}  // namespace Vexmoor::Analytics::Bootstrap
