#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "game/economy/hints/Hint.h"

namespace engine {
class World;
}

namespace game {

class DiInstanceGenerator;
class HintsController;
class HintsFeature;
class HintsGrop;
class SceneFeature;

/// The shelter's side of the hint card: which hint the card shows and when it changes. Three
/// kinds share the one card, ranked Simple < Incident < Tutorial: the simple hints (one per
/// mandatory pad, in purchase order), the hint of a running incident, and a tutorial group
/// shown one hint after another. A higher kind takes the card over and, when it ends, the card
/// goes back to what it interrupted. Finishing a hint fills its slider, flashes the completion
/// badge and may put up a reward. The card itself is the run-long view of `HintsFeature`; each
/// shelter has one manager, reached through `Instance`, and a second one removes itself.
class HintsManager : public engine::Component {
 public:
  enum class HintPriority { Simple = 0, Incident = 1, Tutorial = 2 };
  using HintRef = std::shared_ptr<Hint>;

  /// Card backgrounds: for simple and tutorial hints, and for incident hints.
  engine::Color DefaultBG{1.0f, 0.96f, 0.88f, 1.0f};
  engine::Color IncidentBG{1.0f, 0.82f, 0.78f, 1.0f};

  /// The simple hints; a hint's id is its index.
  std::vector<HintRef> hints;
  HintPriority currentPriority = HintPriority::Simple;
  /// The running tutorial group, or none.
  std::optional<std::vector<HintRef>> tutorialHints;
  int currentTutorialIndex = 0;
  /// The hint on the card, or none.
  HintRef LastOpened;
  /// The incident hint to come back to.
  HintRef previousIncidentHint;
  /// The card is shown.
  bool showed = false;

  static HintsManager* Instance(engine::World& world);

  int AddHint(HintRef hint);
  void Clear() { hints.clear(); }

  // Simple hints.
  void Open();
  engine::Task OpenFirts();
  engine::Task Close(int id);
  engine::Task CloseAndOpen(int id);
  engine::Task CompleteHint();

  // Incident hints; the reward pair behaves as the plain pair.
  engine::Task ShowIncidentHint(HintRef hint);
  engine::Task ShowIncidentHint(const Hint& hint) { return ShowIncidentHint(std::make_shared<Hint>(hint)); }
  engine::Task CloseIncidentHint();
  engine::Task ShowIncidentRewardHint(HintRef hint) { return ShowIncidentHint(std::move(hint)); }
  engine::Task CloseIncidentRewardHint() { return CloseIncidentHint(); }

  // Tutorial hints.
  engine::Task StartTutorialHints(HintsGrop* group);
  engine::Task StartTutorialHints(const std::vector<Hint>& list);
  engine::Task ShowNextTutorialHint();
  engine::Task EndTutorialHints();

  // Slider steps by hint name.
  engine::Task AddToDefaultHintSlider(std::string name);
  engine::Task AddToTutorialHintSlider(std::string name);

  /// Puts the card's current hint up again once the view exists.
  void InitializeHints();
  /// Has the camera show where the card's hint points, and come back.
  void PresOnHint();
  void ShowHint(const HintRef& hint);

  engine::Task AnimateOn();
  engine::Task AnimateOff();
  engine::Task AnimateSlider();
  engine::Task AnimateComplete();
  /// Puts up the reward of the hint on the card, once per showing.
  void SpawnReward();

  /// The hint of the running tutorial group at the current index, or none.
  HintRef CurrentTutorialHint() const;

  void OnCreated() override;
  void OnDestroyed() override;

  static void Describe(engine::Schema<HintsManager>& manager);

 private:
  HintsController* Controller() const;
  void SpawnReward(const HintRef& hint, uint64_t showing);
  engine::Task MoveSlider(const HintRef& hint, float speed);

  HintsFeature* _hintsFeature = nullptr;
  DiInstanceGenerator* _diInstanceGenerator = nullptr;
  SceneFeature* _sceneFeature = nullptr;
  /// Counts the hints put on the card, so that a completion rewards the showing it began on.
  uint64_t showing_ = 0;
  uint64_t rewardedShowing_ = 0;
  /// Counts the tutorial groups started, so that a step that waited knows its group still runs.
  uint64_t tutorialGeneration_ = 0;
  bool duplicate_ = false;
};

constexpr auto EnumNames(HintsManager::HintPriority) {
  return std::array<std::string_view, 3>{"Simple", "Incident", "Tutorial"};
}

}  // namespace game
