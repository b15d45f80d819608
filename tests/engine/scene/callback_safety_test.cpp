// Destroying, unsubscribing and loading a scene from inside every kind of callback is safe: nothing dangles,
// and the sanitizers would say so.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/harness.h"

namespace {

using Engine::Component;
using Engine::Ref;
using Engine::SceneObject;

// CaseName uses the values of both enums as indexes into its tables of names, so a change of order
// here has to be made there too.
enum class Moment { Create, Enable, Start, PhysicsStep, Frame, LateFrame, Disable, Destroy, Routine, Timer, Event };
enum class Deed { DestroySelf, DestroyOther, DestroyParent, Unsubscribe, LoadScene, DeactivateSelf };

struct Case {
  Moment moment;
  Deed deed;
};

/// Does the deed at the moment, once.
class Actor : public Component {
 public:
  // The name registered here is what Invoke("Act", 0) uses to find the method for the timer case.
  static void Describe(Engine::Type<Actor>& type) { type.Action("Act", &Actor::Act); }

  Moment moment = Moment::Frame;
  Deed deed = Deed::DestroySelf;
  Ref<SceneObject> other;
  Engine::Event<>* event = nullptr;
  Engine::EventHandle handle;
  int acted = 0;

  void Act() {
    // The count rises before the deed is done, so a deed that leads back into Act, such as
    // deactivating the object from OnDisable, returns here and does not recurse. Callbacks that
    // run every frame also stop here after the first time.
    if (acted++ > 0) return;
    switch (deed) {
      case Deed::DestroySelf: App().Destroy(GetSceneObject()); break;
      case Deed::DestroyOther:
        if (other) App().Destroy(*other);
        break;
      case Deed::DestroyParent:
        if (SceneObject* parent = GetSceneObject().Parent()) App().Destroy(*parent);
        break;
      case Deed::Unsubscribe: handle.Remove(); break;
      case Deed::LoadScene: App().Scenes().LoadScene("next"); break;
      case Deed::DeactivateSelf: GetSceneObject().SetActive(false); break;
    }
  }

 protected:
  void At(Moment now) {
    if (now == moment) Act();
  }
  void OnCreate() override { At(Moment::Create); }
  void OnEnable() override {
    At(Moment::Enable);
    if (moment == Moment::Routine) {
      // The lambda captures nothing and takes the actor as a parameter, because a coroutine keeps
      // its parameters in its own frame while captures would go with the temporary lambda. The Ref
      // is tested after the wait, when the actor may be gone.
      StartRoutine([](Ref<Actor> self) -> Engine::Routine {
        co_await Engine::NextFrame{};
        if (self) self->Act();
        // This second wait leaves the routine unfinished when its own owner has just been
        // destroyed or deactivated.
        co_await Engine::NextFrame{};
      }(this));
    }
    if (moment == Moment::Timer) Invoke("Act", 0);
  }
  void OnStart() override { At(Moment::Start); }
  void OnPhysicsStep() override { At(Moment::PhysicsStep); }
  void OnFrame() override {
    At(Moment::Frame);
    // The deed is reached through the actor's handler, so it happens inside both the raising of
    // the event and OnFrame.
    if (moment == Moment::Event && event != nullptr) event->Raise();
  }
  void OnLateFrame() override { At(Moment::LateFrame); }
  void OnDisable() override { At(Moment::Disable); }
  void OnDestroy() override { At(Moment::Destroy); }
};

class CallbackSafetyTest : public ::testing::TestWithParam<Case> {};

TEST_P(CallbackSafetyTest, TheFrameGoesOnAndNothingDangles) {
  Testing::Harness harness;
  harness.App().Types().Register<Actor>("Actor");
  harness.App().Scenes().SetBuildList({"first", "next"});
  auto& parent = harness.Object("parent");
  // The parent is inactive while the actor is added, so its moment, deed and handle can be filled
  // in before it is enabled.
  parent.SetActive(false);
  auto& self = harness.Object("self", &parent);
  auto& other = harness.Object("other");
  Engine::Event<> event;
  auto& actor = self.AddComponent<Actor>();
  actor.moment = GetParam().moment;
  actor.deed = GetParam().deed;
  actor.other = &other;
  actor.event = &event;
  // The actor hears the event, and so do two more handlers around it.
  int heard = 0;
  event.Add([&heard] { ++heard; });
  // The actor's handler sits between two others, so removing it or the owner of the last one
  // changes the list while it is being walked.
  actor.handle = event.Add(actor, [&actor] { actor.Act(); });
  event.Add(other, [&heard] { ++heard; });

  parent.SetActive(true);
  harness.Step(5);
  // Nothing else here disables or destroys the actor, so these two moments are brought about by
  // destroying its parent.
  if (GetParam().moment == Moment::Disable || GetParam().moment == Moment::Destroy) {
    Ref<SceneObject> target(&parent);
    if (target) harness.App().Destroy(*target);
    harness.Step(2);
  }
  harness.Step(2);
  // Only lines of level Exception fail the case; other log lines are let through.
  for (const auto& line : harness.App().GetLog().Lines()) {
    EXPECT_NE(line.level, Engine::LogLevel::Exception) << line.text;
  }
}

// Pairs each of the 11 moments with each of the 6 deeds, which gives 66 cases.
std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (Moment moment :
       {Moment::Create, Moment::Enable, Moment::Start, Moment::PhysicsStep, Moment::Frame, Moment::LateFrame,
        Moment::Disable, Moment::Destroy, Moment::Routine, Moment::Timer, Moment::Event}) {
    for (Deed deed : {Deed::DestroySelf, Deed::DestroyOther, Deed::DestroyParent, Deed::Unsubscribe, Deed::LoadScene,
                      Deed::DeactivateSelf}) {
      cases.push_back({moment, deed});
    }
  }
  return cases;
}

// Builds the name from both indexes: Timer is 9 and LoadScene is 4, which gives "Timer_LoadScene".
// GoogleTest needs these names to be unique and made of letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  static const char* moments[] = {"Create",  "Enable",  "Start",   "PhysicsStep", "Frame", "LateFrame",
                                  "Disable", "Destroy", "Routine", "Timer",       "Event"};
  static const char* deeds[] = {"DestroySelf", "DestroyOther", "DestroyParent",
                                "Unsubscribe", "LoadScene",    "DeactivateSelf"};
  return std::string(moments[static_cast<int>(info.param.moment)]) + "_" + deeds[static_cast<int>(info.param.deed)];
}

INSTANTIATE_TEST_SUITE_P(EveryMoment, CallbackSafetyTest, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
