/*
 * Creates the hint card through the runtime interface, prepares it and then lets the living
 * HintsManager fill it.
 */
#include "game/economy/hints/HintsFeature.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/economy/hints/HintsController.h"
#include "game/economy/hints/HintsManager.h"
#include "game/framework/popups/RuntimeUIFeature.h"

namespace game {

HintsController* HintsFeature::controller() const { return hintsController.Get(); }

void HintsFeature::Initialize() {
  if (_runtimeUIFeature == nullptr) return;
  engine::Object* view = _runtimeUIFeature->GenerateUIElement(ViewPath, UI_Priority::VeryLow);
  if (view == nullptr) {
    engine::Log::Error("HintsFeature: no hint card at {}", ViewPath);
    return;
  }
  hintsController = view->GetComponentInChildren<HintsController>(true);
  if (HintsController* made = hintsController.Get()) made->Initialize();
  if (world_ == nullptr) return;
  // Must follow the view's Initialize, which sets the card's scale to zero. A manager that chose a
  // hint before the card existed could not show it, and does so now.
  if (HintsManager* manager = HintsManager::Instance(*world_)) manager->InitializeHints();
}

void HintsFeature::Describe(engine::Schema<HintsFeature>& feature) {
  feature.Base<BaseFeature<>>().Service(&HintsFeature::_runtimeUIFeature).Service(&HintsFeature::world_);
}

}  // namespace game
