/*
 * Stores floats on top of the store's text methods, converting on the way in and out.
 */
#include "game/kit/boosts/IKitSaveStore.h"

#include "engine/core/Numbers.h"

namespace game {

std::optional<float> IKitSaveStore::LoadFloat(std::string_view key, KitSaveFile file, float unreadable) {
  std::optional<std::string> text = LoadText(key, file);
  if (!text) return std::nullopt;
  double value = 0;
  // An absent key and a bad text stay distinct: no entry gives nullopt, "abc" gives `unreadable`,
  // and "1.5" gives 1.5.
  if (!engine::ParseFloatText(*text, value)) return unreadable;
  return static_cast<float>(value);
}

void IKitSaveStore::SaveFloat(float value, std::string_view key, KitSaveFile file) {
  SaveText(engine::FloatToText(value), key, file);
}

}  // namespace game
