/*
 * Saves and restores the SpawnAndStack on the same object, either as one total or as a count per
 * variant. Load and Save pick the mode with the same test, so their keys match only while
 * StoreObjectVariants and Variants keep their settings between the two. Loading adds to whatever
 * the stack already holds.
 */
#include "game/economy/stacks/SpawnAndStack_Saver.h"

#include "engine/content/Assets.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/kit/tags/Tags.h"

namespace game {

namespace {

constexpr auto kShelterFile = SaveFileVariant::FlopHouseSpecific;

bool SameTags(engine::Object& a, engine::Object& b) {
  Tags* left = a.GetComponent<Tags>();
  Tags* right = b.GetComponent<Tags>();
  // Two objects without tags count as equal; one with tags and one without do not.
  if (left == nullptr || right == nullptr) return left == right;
  return *left == *right;
}

}  // namespace

void SpawnAndStack_Saver::Load() {
  auto* stack = object().GetComponent<SpawnAndStack>();
  if (stack == nullptr || _saveFeature == nullptr) return;
  if (!StoreObjectVariants || Variants.empty()) {
    // Goes through the spawner, and Add stops at a full stack.
    stack->Add(_saveFeature->Load<int>(Key, 0, kShelterFile));
    return;
  }
  if (assets_ == nullptr) return;
  for (size_t v = 0; v < Variants.size(); ++v) {
    // The key ends in the position in Variants: "Shelf" becomes "Shelf0", "Shelf1" and so on.
    // Reordering the list would make old counts restore different objects.
    int count = _saveFeature->Load<int>(Key + std::to_string(v), 0, kShelterFile);
    for (int i = 0; i < count; ++i) {
      if (engine::Object* made =
              assets_->Instantiate(Variants[v], transform().position(), transform().rotation()))
        stack->AddToStack(made);
    }
  }
}

void SpawnAndStack_Saver::Save() {
  auto* stack = object().GetComponent<SpawnAndStack>();
  if (stack == nullptr || _saveFeature == nullptr) return;
  if (!StoreObjectVariants || Variants.empty()) {
    _saveFeature->Save(stack->Count(), Key, kShelterFile);
    return;
  }
  if (assets_ == nullptr) return;
  for (size_t v = 0; v < Variants.size(); ++v) {
    // Stacked objects are matched to a variant by comparing tags with its prototype, so variants
    // need tags that differ from one another.
    engine::Object* prototype = assets_->Prototype(Variants[v]);
    int count = 0;
    if (prototype != nullptr) {
      for (engine::Transform* child : transform().children())
        count += SameTags(child->object(), *prototype) ? 1 : 0;
    }
    // A zero is written too, which replaces a higher count from an earlier save.
    _saveFeature->Save(count, Key + std::to_string(v), kShelterFile);
  }
}

void SpawnAndStack_Saver::Describe(engine::Schema<SpawnAndStack_Saver>& saver) {
  saver.Base<Save_LoadBase>()
      .Field("StoreObjectVariants", &SpawnAndStack_Saver::StoreObjectVariants)
      .Field("Variants", &SpawnAndStack_Saver::Variants)
      .Service(&SpawnAndStack_Saver::_saveFeature)
      .Service(&SpawnAndStack_Saver::assets_);
}

}  // namespace game
