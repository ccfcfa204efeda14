/*
 * Drives one start/pause/continue/end switch whose flags and lists sit in a state shared by the
 * whole world, so each manager component acts on the same game. Creating a manager copies its
 * authored lists into that state. The public operations choose a transition, and the private ones
 * check the flags, run the shared list and then change the flags.
 */
#include "game/kit/activators/GameManager.h"

#include "engine/scene/World.h"
#include "game/kit/activators/KitLog.h"

namespace game {

GameManagerState& GameManager::Shared(engine::World& world) { return world.Statics<GameManagerState>(); }

// Replaces the shared lists but leaves the flags alone, so a manager created while the game runs
// does not stop or restart it.
void GameManager::OnCreated() {
  world().time.targetFrameRate = 300;
  GameManagerState& shared = Shared(world());
  shared._StartActions = StartActions;
  shared._PauseActions = PauseActions;
  shared._ContinueActions = ContinueActions;
  shared._EndActions = EndActions;
}

void GameManager::Start() {
  GameManagerState& shared = Shared(world());
  if (shared.isStarted) return;
  engine::Log::Info("[GameManager] -=Vex Script=-: Game Start");
  shared._StartActions.Activate();
  // The flags change after the list has run, so whatever the list calls still sees the game as not
  // started.
  shared.isStarted = true;
  shared.isPaused = false;
}

void GameManager::Pause() {
  GameManagerState& shared = Shared(world());
  if (!shared.isStarted || shared.isPaused) return;
  Print::Log("-=Vex Script=-: Game Pause");
  shared._PauseActions.Activate();
  shared.isPaused = true;
}

void GameManager::Continue() {
  GameManagerState& shared = Shared(world());
  // Needs a started and paused game; in any other state the call does nothing.
  if (!shared.isStarted || !shared.isPaused) return;
  Print::Log("-=Vex Script=-: Game Continue");
  shared._ContinueActions.Activate();
  shared.isPaused = false;
}

void GameManager::End() {
  GameManagerState& shared = Shared(world());
  if (!shared.isStarted) return;
  engine::Log::Info("[GameManager] -=Vex Script=-: Game End");
  shared._EndActions.Activate();
  // isPaused keeps its value here; Start clears it, so a game ended while paused starts again
  // unpaused.
  shared.isStarted = false;
}

void GameManager::StartGame() { Start(); }

void GameManager::PauseGame() {
  if (!Shared(world()).isPaused) Pause();
}

void GameManager::ContinueGame() {
  if (!Shared(world()).isStarted) {
    Start();
  } else if (Shared(world()).isPaused) {
    Continue();
  }
}

// One button for three cases: not started starts, paused continues, running pauses. Three calls on
// a fresh state therefore start, pause and continue.
void GameManager::Pause_Continue() {
  GameManagerState& shared = Shared(world());
  if (!shared.isStarted) {
    Start();
  } else if (shared.isPaused) {
    Continue();
  } else {
    Pause();
  }
}

void GameManager::EndGame() { End(); }

void GameManager::Describe(engine::Schema<GameManager>& manager) {
  manager.Base<engine::Component>()
      .Field("StartActions", &GameManager::StartActions)
      .Field("PauseActions", &GameManager::PauseActions)
      .Field("ContinueActions", &GameManager::ContinueActions)
      .Field("EndActions", &GameManager::EndActions)
      .Operation("StartGame", &GameManager::StartGame)
      .Operation("PauseGame", &GameManager::PauseGame)
      .Operation("ContinueGame", &GameManager::ContinueGame)
      .Operation("Pause_Continue", &GameManager::Pause_Continue)
      .Operation("EndGame", &GameManager::EndGame);
}

}  // namespace game
