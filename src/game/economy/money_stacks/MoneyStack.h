#pragma once

#include <string>

#include "engine/async/Task.h"
#include "game/economy/stacks/SpawnAndStack.h"

namespace game {

class AnalyticsFeature;
class ISaveFeature;
class ISceneLeaveSignal;

/// A pile of banknotes on the floor that rooms and events pay their income into. Besides the
/// banknotes it shows it counts the ones it owes (`MoneyAmount`), which may be more than its
/// grid holds. Collected, it pays its count times a banknote's value into soft money, sends
/// banknotes flying into the player and empties. The count is kept in the shelter's file under
/// `Area` + the object's name, written when collected, at pause, quit and when the player
/// leaves the shelter, and read back once, a moment after the stack is first enabled.
class MoneyStack : public SpawnAndStack {
 public:
  static constexpr int COST_OF_ONE_BANKNOTE = 5;
  static constexpr double LoadDelayMs = 200;
  static constexpr double InjectPollMs = 100;

  /// How many banknotes at most fly into the player on collection; 0 or less: all of them.
  int MaxTweensCount = 0;
  int MoneyAmount = 0;
  std::string Source = "MoneyStack";
  std::string MoneyStackArea = "Level";
  bool isQuited = false;

  void Add() override;
  /// Spawns up to `count` banknotes while there is room and owes all `count`.
  void Add(int count);
  void AddFromPoint(engine::Transform* point) override;
  void AddFromPoint(engine::Transform* point, int count) override;
  void LoadAdd(int value);
  /// Pays the stack's count times the value of its first banknote and empties it.
  void Collect();
  /// Removes every banknote; some fly into the player, the rest vanish at once.
  void RemoveAll() override;
  void DetectTransaction(int) {}
  /// The save key of the count.
  std::string SaveKey() const;
  /// Writes the count, and what is still to be loaded, when it changed since the last write.
  void DetectQuit();

  void AddToStack(engine::Object* obj) override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  static void Describe(engine::Schema<MoneyStack>& stack);

 private:
  engine::Task Load();
  void Owe(int count);

  ISaveFeature* _saveFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  ISceneLeaveSignal* sceneLeave_ = nullptr;
  engine::Connection leaving_;
  bool loadStarted_ = false;
  /// The saved count read but not yet added.
  int pending_ = 0;
};

}  // namespace game
