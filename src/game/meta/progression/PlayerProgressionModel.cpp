/*
 * Turns the model's flat lists into the pad chain, looking up the look of each boost kind in a
 * registry. The registry is filled from the assets on first use and kept in the world's statics,
 * so later lookups and rebuilds share the same pad models.
 */
#include "game/meta/progression/PlayerProgressionModel.h"

#include <algorithm>
#include <map>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace game {
namespace {

struct BoostPadStatics {
  bool filled = false;
  std::map<PlayerBoostType, std::shared_ptr<BoostPadModel>> models;
};

}  // namespace

void BoostPadRegistry::Initialize(engine::Assets& assets) {
  auto& statics = assets.world().Statics<BoostPadStatics>();
  if (statics.filled) return;
  statics.filled = true;
  // emplace leaves an existing entry alone, so a second model of the same kind only causes the
  // warning.
  for (const auto& model : assets.LoadAll<BoostPadModel>(Folder)) {
    if (!statics.models.emplace(model->type, model).second)
      engine::Log::Warning("Duplicate boost type found: {}", PlayerBoostTypeUtils::Name(model->type));
  }
}

std::shared_ptr<BoostPadModel> BoostPadRegistry::GetBoostModelByType(engine::Assets& assets,
                                                                     PlayerBoostType type) {
  Initialize(assets);
  auto& models = assets.world().Statics<BoostPadStatics>().models;
  auto found = models.find(type);
  return found != models.end() ? found->second : nullptr;
}

void PlayerProgressionModel::SyncProgressionPadsFromRemoteConfig(engine::Assets& assets) {
  BoostPadRegistry::Initialize(assets);
  // Cleared first so that a repeated sync replaces the chain instead of appending to it.
  playerProgressionPads.clear();
  // With three Types, three BoostValues and two Costs, n is 3 and the third pad costs 0.
  const size_t n = std::max({BoostValues.size(), Costs.size(), Types.size()});
  for (size_t i = 0; i < n; ++i) {
    PlayerBoostType type = i < Types.size() ? Types[i] : PlayerBoostType::MovementSpeed;
    auto boost = BoostPadRegistry::GetBoostModelByType(assets, type);
    if (!boost) {
      engine::Log::Warning("No BoostPadModel found for type: {}", PlayerBoostTypeUtils::Name(type));
      // Later pads move up: if the second of three rows is skipped, the third row becomes pad
      // index 1.
      continue;
    }
    playerProgressionPads.push_back(
        {boost, i < BoostValues.size() ? BoostValues[i] : 0.0f, i < Costs.size() ? Costs[i] : 0});
  }
}

}  // namespace game
