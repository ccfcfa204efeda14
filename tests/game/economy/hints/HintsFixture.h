/*
 * Builds a world in which the hint card can be driven without a real shelter: the hints feature
 * makes the card, and a manager on its own object decides what it shows. Tests queue hints through
 * the manager, step time with Play and read the outcome back from the card's view.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/economy/hints/HintReward.h"
#include "game/economy/hints/HintsController.h"
#include "game/economy/hints/HintsFeature.h"
#include "game/economy/hints/HintsManager.h"
#include "game/framework/core/DiInstanceGenerator.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/framework/timers/FeatureWorld.h"

namespace hints_test {

/// The game's hint card made from content on the run-wide interface, a shelter's manager, and
/// the services both ask for.
struct HintsWorld : support::FeatureWorld {
  HintsWorld() {
    // The services go in before the feature is made, and the view is read only after Initialize,
    // when the feature has its controller.
    world.services.Own<game::DiInstanceGenerator>(std::make_unique<game::DiInstanceGenerator>(world));
    scene = &world.services.Own<game::SceneFeature>(std::make_unique<game::SceneFeature>(world));
    feature = &Make<game::HintsFeature>();
    feature->Initialize();
    view = feature->controller();
    manager = &NewManager();
  }

  game::HintsManager& NewManager() {
    return world.CreateObject("Hints Manager").AddComponent<game::HintsManager>();
  }

  /// A simple hint as a pad makes it, added to the manager.
  std::shared_ptr<game::Hint> AddHint(const std::string& name, int sliderMax = 1, bool reward = true) {
    auto hint = std::make_shared<game::Hint>();
    hint->Name = name;
    hint->HintText = "Buy " + name;
    hint->SliderMaxValue = sliderMax;
    hint->ShowReward = reward;
    manager->AddHint(hint);
    return hint;
  }
  static game::Hint Plain(const std::string& name, bool reward = true) {
    game::Hint hint;
    hint.Name = name;
    hint.HintText = name;
    hint.ShowReward = reward;
    return hint;
  }

  /// Steps frames of 1/60 s for `seconds`.
  void Play(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so 0.7 s is 42 steps even if the product lands just
    // below 42. Less than half a frame steps nothing.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0f / 60);
  }
  std::string CardText() const { return view->Text->text; }
  float CardScale() const { return view->PopUpRoot->localScale().x; }
  bool BadgeShown() const { return view->Completed->activeSelf(); }
  // Looks at the direct children of the reward parent. The pointers are plain, so a popup that
  // goes away during Play leaves them dangling; call this again after stepping.
  std::vector<game::HintReward*> Rewards() const {
    std::vector<game::HintReward*> found;
    for (engine::Transform* child : view->RewardParent->children())
      if (auto* reward = child->object().GetComponent<game::HintReward>()) found.push_back(reward);
    return found;
  }

  game::SceneFeature* scene = nullptr;
  game::HintsFeature* feature = nullptr;
  game::HintsController* view = nullptr;
  game::HintsManager* manager = nullptr;
};

}  // namespace hints_test
