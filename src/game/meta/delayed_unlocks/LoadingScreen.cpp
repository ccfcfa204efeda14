/*
 * Puts up the loading overlay, fades it on real time and hands the game to the player when the
 * fade ends. LoadingScreenTween raises onComplete, to which LoadingScreenController subscribes in
 * OnStart, while a routine waits for the tutorial manager and then freezes the player. Either of
 * the two may come first, so finished_ lets the ending run once and cancels a setup that comes
 * late. The spinner works apart from them, from enable to disable.
 */
#include "game/meta/delayed_unlocks/LoadingScreen.h"

#include "engine/async/Tween.h"
#include "engine/content/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/tutorial/TutorialManager.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/kit/activators/StayActivators.h"
#include "game/kit/camera/CameraManager.h"
#include "game/kit/movement/Player.h"
#include "game/kit/movement/TopDownCharacterMovementControllerRb.h"
#include "game/meta/special_offers/SituationalShowFeature.h"

namespace game {

void LoadingScreenFeature::Initialize() {
  if (_runtimeUIFeature != nullptr) _runtimeUIFeature->GenerateUIElement(Path, UI_Priority::Overlay);
}

void LoadingScreenTween::OnStart() { playing_ = Play(); }

engine::Task LoadingScreenTween::Play() {
  co_await engine::RealSeconds(holdSeconds);
  auto* group = object().GetComponent<engine::CanvasGroup>();
  // A missing canvas group is added here, so the fade has an alpha to drive even on a bare
  // template.
  if (group == nullptr) group = &object().AddComponent<engine::CanvasGroup>();
  co_await engine::Tween::Float(
      *group, [group] { return group->alpha; }, [group](float alpha) { group->alpha = alpha; }, 0,
      fadeSeconds)
      .Unscaled();
  onComplete.Invoke();
}

void LoadingScreenTween::Describe(engine::Schema<LoadingScreenTween>& tween) {
  tween.Base<engine::Component>()
      .Field("holdSeconds", &LoadingScreenTween::holdSeconds)
      .Field("fadeSeconds", &LoadingScreenTween::fadeSeconds)
      .Field("onComplete", &LoadingScreenTween::onComplete);
}

void LoadingScreenController::OnStart() {
  if (LoadingScreenTween* animation = tween.Get())
    animation->onComplete.AddListener(engine::Handle<engine::Thing>(this),
                                      [this] { OnLoadingScreenFinished(); });
  // The routine is kept in a member so that OnLoadingScreenFinished can stop it if the animation
  // ends first.
  waiting_ = WaitForTutorialManager();
}

engine::Routine LoadingScreenController::WaitForTutorialManager() {
  engine::Object* found = nullptr;
  // The lambda may refer to found across the wait because a coroutine's locals live in its frame,
  // which lasts until the routine ends.
  co_await engine::Until([this, &found] {
    found = world().Find("MainTutorialManager");
    return found != nullptr;
  });
  _tutorialManager = found->GetComponent<TutorialManager>();
  DelayedSetup();
}

void LoadingScreenController::DelayedSetup() {
  // Freezing the player after the ending would leave them stuck, since the line that gives
  // movement back has already run.
  if (finished_) return;
  _movementController = TopDownCharacterMovementControllerRb::Instance(world());
  _player = Player::GetGameObject(world());
  if (engine::Object* player = _player.Get()) {
    _playerCollider = player->GetComponent<engine::Collider>();
    _playersActivators = player->GetComponent<OnTriggerStayActivator>();
  }
  if (TopDownCharacterMovementController* movement = _movementController.Get()) movement->CanMove = false;
  if (CameraManager* camera = CameraManager::Instance(world())) camera->InstantFocus();
  transform().SetAsLastSibling();
}

void LoadingScreenController::OnLoadingScreenFinished() {
  if (finished_) return;
  // Set before the calls below, so that a second call, from the event or from the exposed
  // operation, returns at once.
  finished_ = true;
  waiting_.Stop();
  // The shelter has usually started its tutorial already; starting it again changes nothing.
  if (TutorialManager* tutorial = _tutorialManager.Get()) tutorial->StartTutorial();
  // These handles are filled by DelayedSetup. If the animation ended before the tutorial manager
  // was found, they are empty and there is no freeze to undo.
  if (TopDownCharacterMovementController* movement = _movementController.Get()) movement->CanMove = true;
  if (engine::Collider* collider = _playerCollider.Get()) collider->SetEnabled(true);
  if (OnTriggerStayActivator* activators = _playersActivators.Get()) activators->SetEnabled(true);
  if (_situationalShowFeature != nullptr) _situationalShowFeature->ShowOnLoadinScreen();
  // Removal comes last because the steps above still use this controller's members.
  world().Destroy(object());
}

void LoadingScreenController::Describe(engine::Schema<LoadingScreenController>& controller) {
  controller.Base<BaseController<BaseControllerConfig>>()
      .Field("tween", &LoadingScreenController::tween)
      .Service(&LoadingScreenController::_situationalShowFeature)
      .Operation("OnLoadingScreenFinished", &LoadingScreenController::OnLoadingScreenFinished);
}

void LoadingCircleController::OnEnabled() {
  if (!circleTransform) circleTransform = object().GetComponent<engine::RectTransform>();
  StartRotation();
}

void LoadingCircleController::OnDisabled() { StopRotation(); }

void LoadingCircleController::StartRotation() {
  // Ends a running spin first, so that a repeated start does not leave two tweens turning the same
  // transform.
  StopRotation();
  if (!circleTransform) return;
  // One full turn takes one second. At linear speed the end of a turn meets the start of the next,
  // so the endless restart shows no jump.
  _rotationTween = engine::Tween::LocalRotateBy(transform(), {0, 0, -360}, 1);
  _rotationTween.Eased(engine::Ease::Linear).Loops(-1, engine::LoopMode::Restart).Unscaled();
}

void LoadingCircleController::StopRotation() {
  if (_rotationTween.IsActive()) _rotationTween.Kill();
}

void LoadingCircleController::Describe(engine::Schema<LoadingCircleController>& circle) {
  circle.Base<BaseController<BaseControllerConfig>>()
      .Field("circleTransform", &LoadingCircleController::circleTransform)
      .Field("rotationSpeed", &LoadingCircleController::rotationSpeed)
      .Operation("StartRotation", &LoadingCircleController::StartRotation)
      .Operation("StopRotation", &LoadingCircleController::StopRotation);
}

}  // namespace game
