#pragma once
/// The feedback module's content types, registered once per Application.
#include "engine/scene/type.h"

namespace Feedback {

/// Registers FeedbackPlayer and every kind of step.
void RegisterFeedbackTypes(Engine::TypeRegistry& types);

}  // namespace Feedback
