/*
 * Passes the activator kit's save calls on to the game's save store, with the kit's choice of file
 * turned into the store's by Variant. It keeps no values itself and holds the store by reference,
 * so the store must outlive it.
 */
#pragma once

#include "game/framework/save/ISaveFeature.h"
#include "game/kit/activators/IActivatorSaves.h"

namespace game {

/// Lets the activator kit keep its values in the game's save store.
class ActivatorSaves : public IActivatorSaves {
 public:
  explicit ActivatorSaves(ISaveFeature& store) : store_(store) {}
  bool IsKeyPresent(std::string_view key, ActivatorSaveFile file) override {
    return store_.IsKeyPresent(key, Variant(file));
  }
  int LoadInt(std::string_view key, int defaultValue, ActivatorSaveFile file) override {
    return store_.Load<int>(key, defaultValue, Variant(file));
  }
  void SaveInt(int value, std::string_view key, ActivatorSaveFile file) override {
    store_.Save(value, key, Variant(file));
  }
  bool LoadBool(std::string_view key, bool defaultValue, ActivatorSaveFile file) override {
    return store_.Load<bool>(key, defaultValue, Variant(file));
  }
  void SaveBool(bool value, std::string_view key, ActivatorSaveFile file) override {
    store_.Save(value, key, Variant(file));
  }

 private:
  // Casts by number, so both enums must give the same file the same value; reordering one alone
  // would send keys to another file.
  static SaveFileVariant Variant(ActivatorSaveFile file) { return static_cast<SaveFileVariant>(file); }
  ISaveFeature& store_;
};

}  // namespace game
