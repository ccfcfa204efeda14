#pragma once

#include "engine/scene/Component.h"
#include "game/kit/activators/includedInteract.h"

namespace game {

/// The run-long state of the game switch, held by the world: the lists of the last
/// `GameManager` created and the started and paused flags, which survive scene loads.
struct GameManagerState {
  includedInteract<> _StartActions;
  includedInteract<> _PauseActions;
  includedInteract<> _ContinueActions;
  includedInteract<> _EndActions;
  bool isStarted = false;
  bool isPaused = true;
};

/// Switches the game between not started, running and paused, and runs the lists authored for
/// each change. Activators that work only during the game ask it whether it has started. The
/// lists are copied into the run-long state, whose calls skip targets that are gone, so a
/// list left behind by an unloaded scene calls nothing.
class GameManager : public engine::Component {
 public:
  includedInteract<> StartActions;
  includedInteract<> PauseActions;
  includedInteract<> ContinueActions;
  includedInteract<> EndActions;

  static GameManagerState& Shared(engine::World& world);
  static bool isStarted(engine::World& world) { return Shared(world).isStarted; }
  static bool isPaused(engine::World& world) { return Shared(world).isPaused; }

  void OnCreated() override;

  void StartGame();
  void PauseGame();
  void ContinueGame();
  void Pause_Continue();
  void EndGame();

  static void Describe(engine::Schema<GameManager>& manager);

 private:
  void Start();
  void Pause();
  void Continue();
  void End();
};

}  // namespace game
