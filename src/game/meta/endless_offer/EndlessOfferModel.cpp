/*
 * Answers two lookups on the authored lists: a linear search for a rarity's sprite, and the card
 * for a chain position that may lie past the list's end.
 */
#include "game/meta/endless_offer/EndlessOfferModel.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

std::string EndlessOfferModel::GetSpriteByRarity(Enums::Rarity rarity) const {
  for (const RaritySpriteEntry& entry : raritySpriteEntries) {
    if (entry.rarity == rarity) return entry.sprite;
  }
  engine::Log::Warning("Sprite not found for rarity {}", EnumNames(rarity)[static_cast<size_t>(rarity)]);
  return {};
}

std::shared_ptr<EndlessOfferRewardConfig> EndlessOfferModel::CardAt(int position) const {
  const int n = static_cast<int>(offerRewards.size());
  if (n == 0 || position < 0) return nullptr;
  if (position < n) return offerRewards[static_cast<size_t>(position)];
  // The clamp keeps the modulo from dividing by zero and the index from going below 0. With 12
  // cards and a loop of 4, position 13 gives 12 - 4 + 13 % 4 = 9.
  const int loop = std::clamp(loopLast, 1, n);
  return offerRewards[static_cast<size_t>(n - loop + position % loop)];
}

}  // namespace game
