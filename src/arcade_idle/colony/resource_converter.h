#pragma once
/// ResourceConverter: a land item that turns a resource into pickups thrown onto the ground around it.
#include "arcade_idle/land/land_item.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace ArcadeIdle::Resource {
class ResourceData;
class ResourceGrowable;
}  // namespace ArcadeIdle::Resource

namespace ArcadeIdle::Colony {

class ResourceConverter : public Land::LandItem {
 public:
  static void Describe(Engine::Type<ResourceConverter>& type);

  const Engine::Ref<Resource::ResourceData>& AcceptableResource() const { return acceptableResource; }

  /// Whether resourceData has the accepted resource's id.
  virtual bool CanReceiveFood(const Resource::ResourceData& resourceData) const;
  virtual void DropStart(Resource::ResourceGrowable& resource);
  /// Spits out the pickups for one drop.
  virtual void DropEnd(Resource::ResourceGrowable& resource);
  virtual Engine::Transform& GetInputTransform() const;
  /// Throws GetCovertMultiplier() pickups of the accepted resource from GetSourcePosition(), created at the root
  /// of the scene; none when that is at most 0. Returns how many were thrown.
  virtual int SpitOutCollectible();

  /// Reach of the random part of each landing point; each lands 1 to 2 units beyond it.
  float spreadFactor = 1;

 protected:
  /// Seconds a drop takes to process.
  virtual float GetProcessingTime() const { return 0; }
  /// Pickups thrown per drop.
  virtual int GetCovertMultiplier() const { return 1; }
  /// A landing point in the horizontal plane of source, in a random direction.
  virtual Engine::Vector3 GetOutputPoint(const Engine::Vector3& source);
  virtual Engine::Vector3 GetSourcePosition() const;

  Engine::Ref<Resource::ResourceData> acceptableResource;

 private:
  void Throw(const Engine::Vector3& from, Resource::ResourceData& resource);
};

}  // namespace ArcadeIdle::Colony
