/*
 * Turns the touches of each physics step into enter, stay and exit callbacks by comparing them
 * with the table of the step before. Update replaces that table, while Leave and LeaveScene cut
 * pairs out of it early; all three end in Tell, which speaks to one side of a pair. Callbacks may
 * reach back into the tracker, so the table is brought up to date before anything is told, and
 * what is told comes from touches held outside it.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Engine::PhysicsDetail {

namespace {

// The moment picks the column, so the names must stay in the order of the Moment enumerators.
const char* CallbackName(bool trigger, int moment) {
  static constexpr const char* names[2][3] = {{"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
                                              {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
  return names[trigger ? 1 : 0][moment];
}

/// The components that hear a collider's contacts: its object's, then its body's object's when that is another.
std::vector<Ref<Component>> Listeners(Collider& collider, Rigidbody* body) {
  SceneObject& own = collider.GetSceneObject();
  // Null when the body sits on the collider's own object, whose components would otherwise be told
  // twice.
  SceneObject* carrier = body != nullptr && &body->GetSceneObject() != &own ? &body->GetSceneObject() : nullptr;
  // An object on its way out hears no more contacts.
  auto hearing = [](const SceneObject* object) { return object != nullptr && !object->IsDestroying(); };
  // A snapshot of references, not a walk over the live component lists: a callback may add or
  // destroy components while Tell goes through it.
  std::vector<Ref<Component>> listeners;
  listeners.reserve((hearing(&own) ? own.Components().size() : 0) +
                    (hearing(carrier) ? carrier->Components().size() : 0));
  for (const SceneObject* object : {&own, carrier}) {
    if (!hearing(object)) continue;
    for (const auto& component : object->Components()) listeners.emplace_back(component.get());
  }
  return listeners;
}

}  // namespace

void ContactTracker::Update(std::vector<Touch> touches) {
  std::map<Key, Touch> now;
  for (auto& touch : touches) {
    Key key{touch.firstId, touch.secondId};
    // Should a pair come twice, emplace keeps the first touch and drops the later one.
    now.emplace(key, std::move(touch));
  }
  // Events are decided before any is told, since a callback may end pairs (Leave) while they are being told.
  std::vector<Touch> exits;
  std::vector<Key> enters;
  std::vector<Key> stays;
  for (auto& [key, before] : _pairs) {
    auto found = now.find(key);
    if (found == now.end()) {
      exits.push_back(std::move(before));
    } else if (found->second.trigger != before.trigger) {
      // A pair that turned from solid to trigger, or back, is still touching but changes its kind
      // of callback: it ends as what it was and begins as what it is now, say OnCollisionExit and
      // then OnTriggerEnter.
      exits.push_back(std::move(before));
      enters.push_back(key);
    } else {
      stays.push_back(key);
    }
  }
  for (const auto& [key, touch] : now) {
    if (!_pairs.contains(key)) enters.push_back(key);
  }
  // Changed pairs were added before wholly new ones, so the list may be out of order: (5, 6)
  // changing and (1, 2) starting arrive as (5, 6), (1, 2). Stays need no sorting, since they were
  // gathered by walking the ordered map.
  std::sort(enters.begin(), enters.end());
  // The new table must be in place before the first callback, so that a Leave called from one cuts
  // pairs out of the current step. The exits were moved out of the old table and do not depend on
  // it.
  _pairs = std::move(now);

  for (const auto& touch : exits) Deliver(touch, Moment::Exit);
  for (const auto& group : {std::make_pair(&enters, Moment::Enter), std::make_pair(&stays, Moment::Stay)}) {
    for (const Key& key : *group.first) {
      auto found = _pairs.find(key);
      if (found == _pairs.end()) continue;  // ended by a callback told before it
      const Touch touch = found->second;    // a copy: callbacks may change the table
      Deliver(touch, group.second);
    }
  }
}

// Takes the pairs out of the table before telling anyone, so a callback that leads to another
// Leave cannot end the same pair twice.
void ContactTracker::Leave(std::uint64_t colliderId) {
  std::vector<Touch> ended;
  for (auto it = _pairs.begin(); it != _pairs.end();) {
    if (it->first.first == colliderId || it->first.second == colliderId) {
      ended.push_back(std::move(it->second));
      it = _pairs.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& touch : ended) Deliver(touch, Moment::Exit);
}

// A pair with both colliders in the scene ends without a word; with one inside, only the other
// side is told.
void ContactTracker::LeaveScene(const Scene& scene) {
  std::vector<Touch> ended;
  for (auto it = _pairs.begin(); it != _pairs.end();) {
    if (InScene(it->second.first, scene) || InScene(it->second.second, scene)) {
      ended.push_back(std::move(it->second));
      it = _pairs.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& touch : ended) {
    if (!InScene(touch.first, scene)) Tell(touch, Moment::Exit, true);
    if (!InScene(touch.second, scene)) Tell(touch, Moment::Exit, false);
  }
}

bool ContactTracker::InScene(const Ref<Collider>& collider, const Scene& scene) {
  return collider && &collider->GetSceneObject().GetScene() == &scene;
}

void ContactTracker::Deliver(const Touch& touch, Moment moment) {
  Tell(touch, moment, true);
  Tell(touch, moment, false);
}

void ContactTracker::Tell(const Touch& touch, Moment moment, bool firstSide) {
  const Ref<Collider>& self = firstSide ? touch.first : touch.second;
  const Ref<Collider>& other = firstSide ? touch.second : touch.first;
  const Ref<Rigidbody>& selfBody = firstSide ? touch.firstBody : touch.secondBody;
  const Ref<Rigidbody>& otherBody = firstSide ? touch.secondBody : touch.firstBody;
  // Both colliders must still exist, as an earlier callback may have destroyed one; the side is
  // then skipped.
  if (!self || !other) return;

  Collision collision;
  if (!touch.trigger) {
    collision.collider = other;
    collision.rigidbody = otherBody;
    collision.thisCollider = self;
    if (moment != Moment::Exit) {
      collision.contacts = touch.contacts;
      collision.impulse = touch.impulse;
      if (!firstSide) {
        // The touch is stored as the first collider sees it, so the second gets the opposite: a
        // normal of (0, 1, 0) reaches it as (0, -1, 0). Only this side's copy is turned.
        for (auto& contact : collision.contacts) contact.normal = -contact.normal;
        collision.impulse = -collision.impulse;
      }
    }
    // A side without a body counts as standing still: for a floor hit by a body moving at (0, -3,
    // 0), the relative velocity is (0, -3, 0).
    const Vector3 selfVelocity = selfBody ? selfBody->Velocity() : Vector3(0);
    const Vector3 otherVelocity = otherBody ? otherBody->Velocity() : Vector3(0);
    collision.relativeVelocity = otherVelocity - selfVelocity;
  }

  const int index = static_cast<int>(moment);
  for (const Ref<Component>& listener : Listeners(*self, selfBody.Get())) {
    // Checked again for each listener, since the one before may have destroyed or disabled this
    // one, or destroyed the other collider.
    if (!listener || !listener->IsActiveAndEnabled() || !other) continue;
    // An exception is logged and ends only this listener's callback; the remaining listeners still
    // hear the event.
    try {
      if (touch.trigger) {
        switch (moment) {
          case Moment::Enter: listener->OnTriggerEnter(*other); break;
          case Moment::Stay: listener->OnTriggerStay(*other); break;
          case Moment::Exit: listener->OnTriggerExit(*other); break;
        }
      } else {
        switch (moment) {
          case Moment::Enter: listener->OnCollisionEnter(collision); break;
          case Moment::Stay: listener->OnCollisionStay(collision); break;
          case Moment::Exit: listener->OnCollisionExit(collision); break;
        }
      }
    } catch (const std::exception& error) {
      Log::Exception("{} in {}: {}", listener ? listener->DebugName() : std::string("component"),
                     CallbackName(touch.trigger, index), error.what());
    } catch (...) {
      Log::Exception("{} in {}: unknown exception", listener ? listener->DebugName() : std::string("component"),
                     CallbackName(touch.trigger, index));
    }
  }
}

}  // namespace Engine::PhysicsDetail
