/*
 * Adds the coroutine builder's host component, the demo components and their two widgets to the
 * registry it is given, pairing each type with a text name.
 */
#include "foundation/register_types.h"

#include "foundation/demos/color_samples.h"
#include "foundation/demos/coroutine_builder_example.h"
#include "foundation/demos/lerp_curve_samples.h"
#include "foundation/demos/sample_slider.h"
#include "foundation/demos/sample_toggle.h"
#include "foundation/demos/sequence_samples.h"
#include "foundation/demos/time_manager_usage.h"
#include "foundation/demos/vector_samples.h"
#include "foundation/utils/coroutine_builder.h"

namespace Vexmoor::Utils {

// Curves and tween streams are plain functions, which need no registration.
void RegisterFoundationTypes(Engine::TypeRegistry& types) {
  // The name leaves out the CoroutineBuilder scope, just as the names below leave out Samples.
  types.Register<CoroutineBuilder::HostBhaviour>("HostBhaviour");
  // The demos and the widgets of their scenes.
  types.Register<Samples::CoroutineBuilderExample>("CoroutineBuilderExample");
  // Nothing here finds types by itself, so a new component needs its own line, with the class as
  // template argument and its name as text.
  types.Register<Samples::TimeManagerUsage>("TimeManagerUsage");
  types.Register<Samples::LerpCurveSamples>("LerpCurveSamples");
  types.Register<Samples::ColorSamples>("ColorSamples");
  types.Register<Samples::VectorSamples>("VectorSamples");
  types.Register<Samples::SequenceSamples>("SequenceSamples");
  types.Register<Samples::SampleToggle>("SampleToggle");
  types.Register<Samples::SampleSlider>("SampleSlider");
}

}  // namespace Vexmoor::Utils
