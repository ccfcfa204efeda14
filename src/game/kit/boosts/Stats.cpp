/*
 * Resolves a named stat to a number by trying the shared asset, then the referenced `Stats`, then
 * the own list, and adds the player's boost at the place where the value was found. Writes touch
 * the own list, and `Add` also raises `OnUpgrade`, which savers listen to.
 */
#include "game/kit/boosts/Stats.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/kit/boosts/PlayerBoostFeature.h"

namespace game {

namespace {
/// Chains of referenced stats longer than this are a loop in the content.
constexpr int kMaxReferenceDepth = 16;

// The pointer leads into the vector, so it is valid only until the list grows or shrinks.
Stat* Find(std::vector<Stat>& list, std::string_view name) {
  for (Stat& stat : list) {
    if (stat.Name == name) return &stat;
  }
  return nullptr;
}
}  // namespace

std::vector<Stat*> Stats::GetStats() {
  std::vector<Stat*> result;
  for (Stat& stat : statsData ? statsData->stats : stats) result.push_back(&stat);
  return result;
}

Stat* Stats::Own(std::string_view name) { return Find(stats, name); }

float Stats::GetStat(std::string_view name) { return GetStat(name, 0); }

float Stats::GetStat(std::string_view name, int depth) {
  float value = 0;
  if (Stat* shared = statsData ? Find(statsData->stats, name) : nullptr) {
    value = shared->Value;
  } else if (Stats* referenced = reffencedStats.Get()) {
    // The first object has depth 0, so a value may come from up to 16 references away; a longer
    // chain reads 0 instead of recursing without end.
    if (depth >= kMaxReferenceDepth) {
      engine::Log::Error("[Stats] {}: the referenced stats form a loop; \"{}\" reads 0", object().name, name);
      return 0;
    }
    // Returned as it is, because the referenced `Stats` applies its own boost; boosting here too
    // would count it twice.
    return referenced->GetStat(name, depth + 1);
  } else if (Stat* own = Own(name)) {
    value = own->Value;
  } else {
    return 0;
  }
  return ApplyBoost(value, name);
}

// The bonus is a fraction of the value: 2 with a boost of 0.5 gives 2 + 2 * 0.5 = 3.
float Stats::ApplyBoost(float value, std::string_view name) {
  return isBoostUsed ? value + value * GetBonusForStat(name) : value;
}

float Stats::GetBonusForStat(std::string_view name) {
  if (name != ClearSpeedStat || _playerBoostFeature == nullptr) return 0;
  return _playerBoostFeature->GetBoost(PlayerBoostType::ClearSpeed);
}

// Listeners are told even when no own stat has this name.
void Stats::Add(std::string_view name, float value) {
  if (Stat* own = Own(name)) own->Upgrade(value);
  OnUpgrade.Raise();
}

void Stats::Set(std::string_view name, float value) {
  if (Stat* own = Own(name)) own->Set(value);
}

void Stats::Describe(engine::Schema<Stats>& component) {
  component.Base<engine::Component>()
      .Field("stats", &Stats::stats)
      .Field("isBoostUsed", &Stats::isBoostUsed)
      .Field("reffencedStats", &Stats::reffencedStats)
      .Field("statsData", &Stats::statsData)
      .Service(&Stats::_playerBoostFeature)
      .Operation("AddOne", &Stats::AddOne)
      .Operation("AddTwo", &Stats::AddTwo)
      .Operation("SetReferenceStats", &Stats::SetReferenceStats);
}

float Target_plus::GetStat(engine::Transform* target, std::string_view name) {
  if (target == nullptr || target->object().IsDestroying()) return 0;
  Stats* stats = target->object().GetComponent<Stats>();
  return stats != nullptr ? stats->GetStat(name) : 0.0f;
}

}  // namespace game
