#pragma once
/// The spawnables of the injection sample: ISpawnable, and the monster that implements it as a plain object.
namespace Vexmoor::Lite::Samples {

class ILogger;

class ISpawnable {
 public:
  virtual ~ISpawnable() = default;
  virtual void Hit() = 0;
  virtual void Heal(int points) = 0;
};

class SpawnableMonster final : public ISpawnable {
 public:
  /// The logger outlives the monster.
  explicit SpawnableMonster(ILogger& logger) : _logger(&logger) {}

  void Hit() override;
  void Heal(int points) override;

 private:
  ILogger* _logger;
};

}  // namespace Vexmoor::Lite::Samples
