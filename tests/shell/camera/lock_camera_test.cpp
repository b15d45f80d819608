// An axis lock pins one axis of a following virtual camera to its value, whatever the follow asks for, and leaves the
// other axes to the follow; disabled, it lets the axis go from the next frame.
#include "shell/camera/lock_camera.h"

#include <gtest/gtest.h>

#include <functional>

#include "modules/camera_rig/virtual_camera.h"
#include "tests/support/harness.h"

namespace {

using Engine::Vector3;

// The references are bound to objects the harness makes, so the harness has to stay the first
// member: members are initialised in the order they are declared.
struct Locks {
  Testing::Harness harness;
  Engine::SceneObject& target = harness.Object("Player");
  Engine::SceneObject& rig = harness.Object("Virtual camera");
  CameraRig::VirtualCamera& camera = rig.AddComponent<CameraRig::VirtualCamera>();

  Locks() {
    camera.follow = Engine::Ref<Engine::SceneObject>(target);
    camera.followOffset = Vector3(0, 0, -10);
    // Without damping the camera reaches its follow point within the one step that MoveTarget
    // takes, which the exact comparisons in the tests depend on.
    camera.followDamping = Vector3(0);
  }
  Vector3 Position() const { return rig.GetTransform().Position(); }
  void MoveTarget(const Vector3& position) {
    target.GetTransform().SetPosition(position);
    harness.Step();
  }
};

TEST(LockCamera, EachLockPinsItsAxisAtItsDefaultAndTheFollowKeepsTheOthers) {
  struct Case {
    std::function<Engine::Component&(Engine::SceneObject&)> add;
    int axis;
    float pinned;
  };
  // The defaults are not alike: the X lock pins at 0, the Y and Z locks at 10.
  const Case cases[] = {
      {[](Engine::SceneObject& o) -> Engine::Component& { return o.AddComponent<Ostwick::LockCameraX>(); }, 0, 0},
      {[](Engine::SceneObject& o) -> Engine::Component& { return o.AddComponent<Ostwick::LockCameraY>(); }, 1, 10},
      {[](Engine::SceneObject& o) -> Engine::Component& { return o.AddComponent<Ostwick::LockCameraZ>(); }, 2, 10},
  };
  for (const Case& c : cases) {
    Locks locks;
    Engine::Component& lock = c.add(locks.rig);
    locks.MoveTarget(Vector3(3, -40, 7));
    // The follow alone would give (3, -40, -3). With the Y lock the test expects (3, 10, -3), so
    // one wrong axis shows up by itself.
    const Vector3 followed = Vector3(3, -40, 7) + locks.camera.followOffset;
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_FLOAT_EQ(locks.Position()[axis], axis == c.axis ? c.pinned : followed[axis]) << c.axis << " " << axis;
    }

    lock.SetEnabled(false);
    // This target differs from the first on each axis, so neither the pinned value nor a position
    // left from the earlier frame can pass for the new follow point, (5, -50, -1).
    locks.MoveTarget(Vector3(5, -50, 9));
    EXPECT_FLOAT_EQ(locks.Position()[c.axis], (Vector3(5, -50, 9) + locks.camera.followOffset)[c.axis])
        << "released from the next frame";
  }
}

TEST(LockCamera, AnyValueMayBePinned) {
  Locks locks;
  locks.rig.AddComponent<Ostwick::LockCameraY>().m_YPosition = -3.5f;
  // The targets lie on both sides of the pinned value: a lock that merely limited the axis from
  // above or below would fail one of the two checks.
  locks.MoveTarget(Vector3(0, 100, 0));
  EXPECT_FLOAT_EQ(locks.Position().y, -3.5f);
  locks.MoveTarget(Vector3(0, -100, 0));
  EXPECT_FLOAT_EQ(locks.Position().y, -3.5f);
}

}  // namespace
