// The queries of BulletScene: rays, swept shapes, overlaps and penetration.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>

#include "engine/physics/bullet_scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"

namespace Engine::PhysicsDetail {

namespace {

/// Rays and sweeps reach no further than this (units), however far they were asked to go.
constexpr float farthest = 1e5f;

// One hit while the query still runs. The fraction is the share of the cast's length, from 0 to 1,
// and record is borrowed from the scene, so a Found must not outlive the query.
struct Found {
  const ColliderRecord* record;
  float fraction;
  Vector3 point;
  Vector3 normal;
};

/// Keeps what a query met: every collider (at its nearest point) or only the nearest one.
class Gathering {
 public:
  explicit Gathering(bool all) : _all(all) {}

  /// Returns the fraction beyond which nothing more is wanted.
  float Add(const Found& found) {
    // Only a strictly nearer hit replaces the kept one, so of two at the same fraction the first
    // reported stays. The returned fraction lets Bullet skip whatever lies farther away.
    if (!_all) {
      if (_found.empty() || found.fraction < _found.front().fraction) _found.assign(1, found);
      return _found.front().fraction;
    }
    // One collider can be reported several times, so its hits are folded into the nearest. The
    // search is linear, which suits short hit lists.
    auto known = std::find_if(_found.begin(), _found.end(), [&](const Found& f) { return f.record == found.record; });
    if (known == _found.end()) {
      _found.push_back(found);
    } else if (found.fraction < known->fraction) {
      *known = found;
    }
    // Returning 1 keeps the cast at full length. A smaller value would cut off colliders farther
    // along that the caller also asked for.
    return 1;
  }

  // Turns the kept hits into results, nearest first. The length must be the one the cast was made
  // with: a fraction of 0.25 over 40 units gives a distance of 10.
  std::vector<RaycastHit> Hits(float length) {
    std::sort(_found.begin(), _found.end(), [](const Found& a, const Found& b) {
      // Equal fractions are ordered by id, so the result does not depend on the order in which
      // Bullet reported them.
      return a.fraction != b.fraction ? a.fraction < b.fraction : a.record->id < b.record->id;
    });
    std::vector<RaycastHit> hits;
    hits.reserve(_found.size());
    for (const Found& found : _found) {
      RaycastHit hit;
      hit.collider = found.record->collider;
      if (found.record->body != nullptr) hit.rigidbody = found.record->body->rigidbody;
      hit.point = found.point;
      hit.normal = found.normal;
      hit.distance = found.fraction * length;
      hits.push_back(std::move(hit));
    }
    return hits;
  }

 private:
  bool _all;
  std::vector<Found> _found;
};

// Bullet says with each hit which space its normal is in. Only the rotation is applied to a local
// one, because a direction must not pick up the object's position.
btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace) {
  return inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
}

// Collects ray hits for one rayTest call. It holds plain pointers to the scene and the filter, so
// both must outlive it.
struct RayGatherer final : btCollisionWorld::RayResultCallback {
  RayGatherer(const BulletScene& scene, const QueryFilter& filter, bool all, const btVector3& from, const btVector3& to)
      : scene(&scene), filter(&filter), gathering(all), from(from), to(to) {}

  // A coarse test on the whole object, made before any exact shape test. A body with several parts
  // may pass here although some of its parts are refused, which is why addSingleResult asks
  // Accepts again.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return scene->AcceptsObject(*filter, *static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For a compound body Bullet passes the index of the child shape in m_triangleIndex. Without
    // shape info, -1 stands for the object as a whole.
    const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderRecord* record = BulletScene::PartOf(*result.m_collisionObject, child);
    // Handing back the current fraction leaves the search range as it was, so a refused part
    // cannot hide an accepted one behind it.
    if (record == nullptr || !scene->Accepts(*filter, *record)) return m_closestHitFraction;
    const btVector3 normal = WorldNormal(*result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace);
    // Bullet reads m_closestHitFraction to clip the remaining tests, so it has to be stored as
    // well as returned. The hit point is found by going that fraction of the way between the ray's
    // ends.
    m_closestHitFraction =
        gathering.Add(Found{record, result.m_hitFraction, FromBullet(from.lerp(to, result.m_hitFraction)),
                            Math::Normalized(FromBullet(normal))});
    return m_closestHitFraction;
  }

  const BulletScene* scene;
  const QueryFilter* filter;
  Gathering gathering;
  btVector3 from;
  btVector3 to;
};

// The counterpart of RayGatherer for a moving convex shape, with the same two-stage filtering.
struct SweepGatherer final : btCollisionWorld::ConvexResultCallback {
  SweepGatherer(const BulletScene& scene, const QueryFilter& filter, bool all)
      : scene(&scene), filter(&filter), gathering(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return scene->AcceptsObject(*filter, *static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderRecord* record = BulletScene::PartOf(*result.m_hitCollisionObject, child);
    if (record == nullptr || !scene->Accepts(*filter, *record)) return m_closestHitFraction;
    const btVector3 normal = WorldNormal(*result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace);
    // For convex sweeps m_hitPointLocal is already in world space despite its name, so unlike the
    // normal it is not transformed.
    m_closestHitFraction = gathering.Add(
        Found{record, result.m_hitFraction, FromBullet(result.m_hitPointLocal), Math::Normalized(FromBullet(normal))});
    return m_closestHitFraction;
  }

  const BulletScene* scene;
  const QueryFilter* filter;
  Gathering gathering;
};

// Collects the colliders that contactTest reports against the query object. Contact points are not
// kept, only who was met.
struct OverlapGatherer final : btCollisionWorld::ContactResultCallback {
  OverlapGatherer(const BulletScene& scene, const QueryFilter& filter, const btCollisionObject& query)
      : scene(&scene), filter(&filter), query(&query) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return scene->AcceptsObject(*filter, *static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btManifoldPoint& /*point*/, const btCollisionObjectWrapper* first, int /*part0*/,
                           int /*index0*/, const btCollisionObjectWrapper* second, int /*part1*/,
                           int /*index1*/) override {
    // The other side's shape is the part itself when the other is a compound body.
    const btCollisionObjectWrapper* other = first->getCollisionObject() == query ? second : first;
    const auto* record = static_cast<const ColliderRecord*>(other->getCollisionShape()->getUserPointer());
    // A pair can report several contact points, and emplace ignores an id already present, so each
    // collider is listed once. The map also keeps them sorted by id.
    if (record != nullptr && scene->Accepts(*filter, *record)) met.emplace(record->id, record->collider);
    return 0;
  }

  const BulletScene* scene;
  const QueryFilter* filter;
  const btCollisionObject* query;
  std::map<std::uint64_t, Ref<Collider>> met;
};

/// Calls use with a simulation shape for shape, made on the stack.
template <typename Use>
auto WithShape(const ColliderShape& shape, Use&& use) {
  switch (shape.kind) {
    case ColliderShape::Kind::Sphere: {
      btSphereShape sphere(shape.radius);
      return use(static_cast<btConvexShape&>(sphere));
    }
    case ColliderShape::Kind::Capsule: {
      // Bullet's capsule length leaves out the two round ends, while height includes them. Height
      // 2 with radius 0.5 gives 1, and a height below twice the radius gives 0, which is a plain
      // sphere.
      const float length = std::max(shape.height - 2 * shape.radius, 0.0f);
      if (shape.axis == 0) {
        btCapsuleShapeX capsule(shape.radius, length);
        return use(static_cast<btConvexShape&>(capsule));
      }
      if (shape.axis == 2) {
        btCapsuleShapeZ capsule(shape.radius, length);
        return use(static_cast<btConvexShape&>(capsule));
      }
      // Any axis other than 0 or 2 ends here, as Bullet's plain capsule stands along Y.
      btCapsuleShape capsule(shape.radius, length);
      return use(static_cast<btConvexShape&>(capsule));
    }
    case ColliderShape::Kind::Box: break;
  }
  std::unique_ptr<btConvexShape> box = MakeShape(shape);  // the margin rule lives there
  // As with the stack shapes above, the box dies when this returns, so use must not let a pointer
  // to it escape in its result.
  return use(*box);
}

}  // namespace

// The exact test for a single collider: layer, trigger rule, then the two exclusions.
bool BulletScene::Accepts(const QueryFilter& filter, const ColliderRecord& record) const {
  // Bit n of the mask admits layer n. With mask 5, layer 2 gives 5 >> 2 = 1 and passes, while
  // layer 1 gives 2, whose lowest bit is 0, and is refused. The layer must be below 32, or the
  // shift is undefined.
  if (((static_cast<unsigned>(filter.layerMask) >> record.layer) & 1u) == 0) return false;
  if (record.trigger) {
    const bool triggers = filter.triggers == QueryTriggers::Collide ||
                          (filter.triggers == QueryTriggers::UseGlobal && _settings->queriesHitTriggers);
    if (!triggers) return false;
  }
  // The null checks matter: without them, a filter that excludes nothing would refuse a record
  // whose Get() returns null.
  if (filter.ignoreCollider != nullptr && record.collider.Get() == filter.ignoreCollider) return false;
  if (filter.ignoreBody != nullptr && record.body != nullptr && record.body->rigidbody.Get() == filter.ignoreBody) {
    return false;
  }
  return true;
}

// Answers for a whole collision object. When PartOf finds a single record, the answer is exact.
// For a compound it only says whether some part might be accepted, and trigger and ignoreCollider
// rules wait until a part is known.
bool BulletScene::AcceptsObject(const QueryFilter& filter, const btCollisionObject& object) const {
  if (const ColliderRecord* record = PartOf(object, -1)) return Accepts(filter, *record);
  if (object.getUserPointer() == nullptr || object.getCollisionShape() == nullptr ||
      !object.getCollisionShape()->isCompound()) {
    return false;
  }
  // A body whose parts are all on layers the filter leaves out holds nothing it could accept.
  const auto& body = *static_cast<const BodyRecord*>(object.getUserPointer());
  return (body.partLayers & static_cast<std::uint32_t>(filter.layerMask)) != 0 &&
         (filter.ignoreBody == nullptr || body.rigidbody.Get() != filter.ignoreBody);
}

std::vector<RaycastHit> BulletScene::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                             const QueryFilter& filter, bool all) {
  const Vector3 unit = Math::Normalized(direction);
  // An infinite maxDistance becomes 100000 units, which keeps the end point finite.
  const float length = std::min(maxDistance, farthest);
  // Written as a negation so that a NaN length is refused too, along with zero and negative ones.
  // A zero direction has no unit vector and finds nothing.
  if (unit == Vector3(0) || !(length > 0)) return {};
  const btVector3 from = ToBullet(origin);
  const btVector3 to = ToBullet(origin + unit * length);
  RayGatherer gatherer(*this, filter, all, from, to);
  _world->rayTest(from, to, gatherer);
  return gatherer.gathering.Hits(length);
}

std::vector<RaycastHit> BulletScene::ShapeCast(const ColliderShape& shape, const Vector3& direction, float maxDistance,
                                               const QueryFilter& filter, bool all) {
  const Vector3 unit = Math::Normalized(direction);
  const float length = std::min(maxDistance, farthest);
  if (unit == Vector3(0) || !(length > 0)) return {};
  const btTransform from = ToBullet(Pose{shape.position, shape.rotation});
  // Both ends share one rotation, so the shape slides along the line without turning.
  const btTransform to = ToBullet(Pose{shape.position + unit * length, shape.rotation});
  return WithShape(shape, [&](btConvexShape& cast) {
    SweepGatherer gatherer(*this, filter, all);
    _world->convexSweepTest(&cast, from, to, gatherer);
    return gatherer.gathering.Hits(length);
  });
}

std::vector<Ref<Collider>> BulletScene::Overlap(const ColliderShape& shape, const QueryFilter& filter) {
  return WithShape(shape, [&](btConvexShape& probe) {
    // This object serves only as the probe and is never added to the world, so there is nothing to
    // remove afterwards.
    btCollisionObject query;
    query.setCollisionShape(&probe);
    query.setWorldTransform(ToBullet(Pose{shape.position, shape.rotation}));
    OverlapGatherer gatherer(*this, filter, query);
    _world->contactTest(&query, gatherer);
    std::vector<Ref<Collider>> colliders;
    colliders.reserve(gatherer.met.size());
    for (auto& [id, collider] : gatherer.met) colliders.push_back(std::move(collider));
    return colliders;
  });
}

// Tests two shapes directly, without the world or a filter. The nested calls keep both temporary
// shapes alive until the result has been copied out.
std::optional<Penetration> BulletScene::Penetrate(const ColliderShape& a, const ColliderShape& b) {
  return WithShape(a, [&](btConvexShape& first) {
    return WithShape(b, [&](btConvexShape& second) -> std::optional<Penetration> {
      btVoronoiSimplexSolver simplex;
      // GJK alone measures the gap between separate shapes. Once they overlap, this EPA solver
      // supplies the depth and the direction.
      btGjkEpaPenetrationDepthSolver depth;
      btGjkPairDetector detector(&first, &second, &simplex, &depth);
      btGjkPairDetector::ClosestPointInput input;
      input.m_transformA = ToBullet(Pose{a.position, a.rotation});
      input.m_transformB = ToBullet(Pose{b.position, b.rotation});
      btPointCollector result;
      detector.getClosestPoints(input, result, nullptr);
      // Bullet reports overlap as a negative distance, so shapes that merely touch, at 0, count as
      // not penetrating.
      if (!result.m_hasResult || !(result.m_distance < 0)) return std::nullopt;
      // The normal on b points from b towards a: the way a must go.
      const Vector3 direction = Math::Normalized(FromBullet(result.m_normalOnBInWorld));
      if (direction == Vector3(0)) return std::nullopt;
      // The depth is returned as a positive number: a distance of -0.2 means moving a by 0.2 along
      // direction.
      return Penetration{direction, -result.m_distance};
    });
  });
}

}  // namespace Engine::PhysicsDetail
