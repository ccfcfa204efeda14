/*
 * Decides which hint the shared card shows and plays its opening, progress, completion and reward.
 * Simple, incident and tutorial hints compete through currentPriority, which callers set before
 * ShowHint because it also picks the card's look. ShowHint records the hint in LastOpened and
 * numbers the showing; AnimateComplete later uses both to spawn the right reward once. Many
 * methods are coroutines that others can overtake while they wait, so they check the priority, the
 * tutorial generation or the hint again before touching the card.
 */
#include "game/economy/hints/HintsManager.h"

#include <algorithm>
#include <string>

#include "engine/async/Ease.h"
#include "engine/async/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "game/economy/hints/HintReward.h"
#include "game/economy/hints/HintsController.h"
#include "game/economy/hints/HintsFeature.h"
#include "game/framework/core/DiInstanceGenerator.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/kit/camera/CameraManager.h"

namespace game {
namespace {

// Held per world, so each world has its own current manager.
struct HintsStatics {
  engine::Handle<HintsManager> instance;
};

constexpr float kShownScale = 0.8f;
constexpr double kBadgePause = 0.1;

std::string SliderCount(int value, float maximum) {
  return std::to_string(value) + "/" + engine::FloatToText(maximum);
}

}  // namespace

HintsManager* HintsManager::Instance(engine::World& world) {
  return world.Statics<HintsStatics>().instance.Get();
}

// The first manager in a world stays the instance. A later one marks itself as a duplicate before
// it is destroyed, so that its OnDestroyed does not hide the card the first is still using.
void HintsManager::OnCreated() {
  auto& statics = world().Statics<HintsStatics>();
  if (HintsManager* first = statics.instance.Get(); first != nullptr && first != this) {
    duplicate_ = true;
    world().Destroy(*this);
    return;
  }
  statics.instance = engine::Handle<HintsManager>(this);
}

void HintsManager::OnDestroyed() {
  if (duplicate_) return;
  // The card outlives the shelter: leave it hidden, as the next shelter's manager expects it.
  if (HintsController* view = Controller()) {
    if (engine::Transform* root = view->PopUpRoot.Get()) {
      // The running tween must be stopped first, or it would go on scaling the card after it is
      // set to zero.
      engine::Tween::Kill(*root);
      root->SetLocalScale(engine::Vec3(0.0f));
    }
    if (engine::Object* badge = view->Completed.Get()) badge->SetActive(false);
  }
  showed = false;
}

// Null until HintsFeature has made the card, so callers must handle a missing view.
HintsController* HintsManager::Controller() const {
  return _hintsFeature != nullptr ? _hintsFeature->controller() : nullptr;
}

// The returned index is the id that Close and CloseAndOpen take. Removing or reordering entries in
// hints would make ids already handed out point at other hints.
int HintsManager::AddHint(HintRef hint) {
  hints.push_back(std::move(hint));
  return static_cast<int>(hints.size()) - 1;
}

// Null without a group, for an empty group, or when the index is out of range; ShowHint ignores a
// null hint.
HintsManager::HintRef HintsManager::CurrentTutorialHint() const {
  if (!tutorialHints || currentTutorialIndex < 0 ||
      currentTutorialIndex >= static_cast<int>(tutorialHints->size()))
    return nullptr;
  return (*tutorialHints)[static_cast<size_t>(currentTutorialIndex)];
}

// --- The card -------------------------------------------------------------------------------

void HintsManager::ShowHint(const HintRef& hint) {
  HintsController* view = Controller();
  if (view == nullptr || !hint) return;
  LastOpened = hint;
  // Every showing gets a new number, even of the same hint, so SpawnReward can tell a repeated
  // completion from a new showing.
  ++showing_;
  if (engine::ImageView* background = view->Image.Get())
    background->colour = currentPriority == HintPriority::Incident ? IncidentBG : DefaultBG;
  if (engine::Label* icon = view->Icon.Get()) {
    if (auto* picture = icon->object().GetComponent<engine::ImageView>()) {
      picture->sprite = hint->Icon;
    } else {
      icon->SetText(hint->Icon);
    }
  }
  if (engine::Label* text = view->Text.Get()) text->SetText(hint->HintText);
  if (engine::Slider* slider = view->Slider.Get()) {
    // Incidents have no progress. Hiding the slider also makes AnimateSlider return at once when
    // an incident completes.
    slider->object().SetActive(currentPriority != HintPriority::Incident);
    slider->SetValue(0);
    slider->SetMaxValue(static_cast<float>(hint->SliderMax()));
  }
  if (engine::Label* count = view->SliderText.Get()) count->SetText("0/" + std::to_string(hint->SliderMax()));
  // Started without waiting. If the card is already up, AnimateOn returns and only the contents
  // change.
  static_cast<void>(AnimateOn());
}

// showed turns true only when the half-second tween has ended. Until then AnimateOff and
// AnimateComplete take the card as hidden and return at once.
engine::Task HintsManager::AnimateOn() {
  HintsController* view = Controller();
  engine::Transform* root = view != nullptr ? view->PopUpRoot.Get() : nullptr;
  if (root == nullptr || showed) co_return;
  co_await engine::Tween::ScaleTo(*root, kShownScale, 0.5f).Eased(engine::Ease::OutBack);
  showed = true;
}

engine::Task HintsManager::AnimateOff() {
  HintsController* view = Controller();
  engine::Transform* root = view != nullptr ? view->PopUpRoot.Get() : nullptr;
  if (root == nullptr || !showed) co_return;
  co_await engine::Tween::ScaleTo(*root, 0.0f, 0.2f).Eased(engine::Ease::InBack);
  // The view is looked up again because it may have gone during the wait. The badge is cleared
  // only now, when the card is too small for the change to be seen.
  if ((view = Controller()) != nullptr) {
    if (engine::Object* badge = view->Completed.Get()) badge->SetActive(false);
  }
  showed = false;
}

// The count jumps to full at once while the bar catches up. SpeedBased makes 4 a speed in slider
// units per second rather than a duration: filling from 2 to 10 takes about 2 seconds.
engine::Task HintsManager::AnimateSlider() {
  HintsController* view = Controller();
  engine::Slider* slider = view != nullptr ? view->Slider.Get() : nullptr;
  if (slider == nullptr || !slider->object().activeInHierarchy()) co_return;
  float maximum = slider->maxValue;
  if (engine::Label* count = view->SliderText.Get())
    count->SetText(engine::FloatToText(maximum) + "/" + engine::FloatToText(maximum));
  engine::Handle<engine::Slider> held(slider);
  co_await engine::Tween::Float(
      *slider, [held] { return held ? held->value() : 0.0f; },
      [held](float value) {
        if (held) held->SetValue(value);
      },
      maximum, 4.0f)
      .SpeedBased()
      .Eased(engine::Ease::OutSine);
}

// Plays the whole completion: the bar fills, the card shrinks, comes back with the badge while the
// reward pops up, and shrinks again. It does nothing when the card is not up, so no reward is
// spawned then either.
engine::Task HintsManager::AnimateComplete() {
  if (!showed) co_return;
  // The reward belongs to the hint on the card now, whatever the card shows after the waits.
  HintRef finished = LastOpened;
  // Captured with the hint, since ShowHint may raise the counter during the waits.
  uint64_t showing = showing_;
  co_await AnimateSlider();
  co_await AnimateOff();
  co_await engine::GameSeconds(kBadgePause);
  // Must come after AnimateOff, which clears the badge at its end. Set while the card is hidden,
  // the badge appears together with the card.
  if (HintsController* view = Controller()) {
    if (engine::Object* badge = view->Completed.Get()) badge->SetActive(true);
  }
  SpawnReward(finished, showing);
  co_await AnimateOn();
  co_await engine::GameSeconds(kBadgePause);
  co_await AnimateOff();
}

void HintsManager::SpawnReward() { SpawnReward(LastOpened, showing_); }

void HintsManager::SpawnReward(const HintRef& hint, uint64_t showing) {
  // Zero means nothing has been shown yet. Once showing 3 is rewarded, another completion of it
  // stops here because 3 <= 3, while showing 4 passes.
  if (!hint || !hint->ShowReward || showing == 0 || showing <= rewardedShowing_) return;
  HintsController* view = Controller();
  engine::Object* prototype = view != nullptr ? view->RewardHint.Get() : nullptr;
  if (prototype == nullptr || _diInstanceGenerator == nullptr) return;
  // Marked only once the template and the generator are known to exist, so a call that fails
  // earlier does not use up the showing's reward.
  rewardedShowing_ = showing;
  engine::Object& made = _diInstanceGenerator->CreatePrefabInstance(*prototype);
  made.transform().SetParent(view->RewardParent.Get(), false);
  made.SetActive(true);
  auto* reward = made.GetComponentInChildren<HintReward>(true);
  if (reward == nullptr) {
    engine::Log::Error("HintsManager: the reward popup {} has no HintReward", made.name);
    return;
  }
  // The popup receives its own copy of the hint and runs on without being awaited, so the card's
  // animation does not wait for the countdown.
  static_cast<void>(reward->SetUpReward(*hint));
  if (_sceneFeature != nullptr) reward->CollectBeforeSceneChange(*_sceneFeature);
}

// --- Simple hints ---------------------------------------------------------------------------

void HintsManager::Open() {
  // Under an incident or tutorial card the simple hints wait their turn.
  if (currentPriority != HintPriority::Simple) return;
  // Takes the first unused hint in the order they were added.
  auto next =
      std::find_if(hints.begin(), hints.end(), [](const HintRef& hint) { return hint && !hint->used; });
  // With no hint left this becomes null, so pressing the card does nothing.
  LastOpened = next != hints.end() ? *next : nullptr;
  if (LastOpened) {
    ShowHint(LastOpened);
  } else {
    static_cast<void>(AnimateOff());
  }
}

engine::Task HintsManager::CloseAndOpen(int id) {
  if (id < 0 || id >= static_cast<int>(hints.size()) || !hints[static_cast<size_t>(id)]) co_return;
  HintRef hint = hints[static_cast<size_t>(id)];
  // Marked before the priority check, so a hint finished under an incident or tutorial card is
  // skipped when simple hints return.
  hint->used = true;
  if (currentPriority != HintPriority::Simple) co_return;
  // Only the hint on the card gets the completion and its reward.
  if (hint == LastOpened) co_await AnimateComplete();
  // Open checks the priority itself, so an incident or tutorial that arrived during the completion
  // keeps the card.
  Open();
}

// Unlike CloseAndOpen, leaves the card hidden afterwards; the next simple hint needs a call to
// Open.
engine::Task HintsManager::Close(int id) {
  if (id < 0 || id >= static_cast<int>(hints.size()) || !hints[static_cast<size_t>(id)]) co_return;
  HintRef hint = hints[static_cast<size_t>(id)];
  hint->used = true;
  if (hint == LastOpened) co_await AnimateComplete();
}

// Completes the card without marking its hint as used, so Open can bring up the same hint again as
// a new showing.
engine::Task HintsManager::OpenFirts() {
  co_await AnimateComplete();
  Open();
}

engine::Task HintsManager::CompleteHint() { co_await AnimateComplete(); }

// Called when the card has just been made. Open and StartTutorialHints record their choice even
// without a view, and that choice is shown here.
void HintsManager::InitializeHints() {
  if (currentPriority == HintPriority::Tutorial) {
    ShowHint(CurrentTutorialHint());
  } else if (currentPriority == HintPriority::Simple) {
    ShowHint(LastOpened);
  }
}

// --- Incident hints -------------------------------------------------------------------------

engine::Task HintsManager::ShowIncidentHint(HintRef hint) {
  // Stored before the priority check, so an incident that arrives during a tutorial is shown by
  // EndTutorialHints. It also lets the check after the wait notice a newer or closed incident.
  previousIncidentHint = hint;
  if (currentPriority == HintPriority::Tutorial) co_return;
  currentPriority = HintPriority::Incident;
  co_await AnimateOff();
  // A tutorial or the incident's end may have come during the wait.
  if (currentPriority != HintPriority::Incident || previousIncidentHint != hint) co_return;
  ShowHint(hint);
}

engine::Task HintsManager::CloseIncidentHint() {
  // Cleared first, which stops a ShowIncidentHint still waiting and keeps the end of a tutorial
  // from reviving this incident.
  previousIncidentHint = nullptr;
  if (tutorialHints) co_return;
  // Back to Simple before the completion, as Open does nothing under another priority.
  currentPriority = HintPriority::Simple;
  co_await AnimateComplete();
  Open();
}

// --- Tutorial hints -------------------------------------------------------------------------

engine::Task HintsManager::StartTutorialHints(HintsGrop* group) {
  // A null group counts as an empty one: it takes the tutorial priority but shows no card.
  if (group == nullptr) return StartTutorialHints(std::vector<Hint>{});
  return StartTutorialHints(group->Hints);
}

engine::Task HintsManager::StartTutorialHints(const std::vector<Hint>& list) {
  // The hints are copied before the first wait, because the list may be a temporary that is gone
  // by the time this resumes.
  std::vector<HintRef> group;
  group.reserve(list.size());
  for (const Hint& hint : list) group.push_back(std::make_shared<Hint>(hint));
  tutorialHints = std::move(group);
  currentTutorialIndex = 0;
  // Tells this start from later ones. If group 1 is waiting when group 2 starts, it wakes to find
  // 2 instead of 1 and leaves the card alone.
  uint64_t generation = ++tutorialGeneration_;
  // Puts the interrupted incident aside for EndTutorialHints to show again.
  if (currentPriority == HintPriority::Incident) previousIncidentHint = LastOpened;
  currentPriority = HintPriority::Tutorial;
  if (tutorialHints->empty()) co_return;
  co_await AnimateOff();
  if (generation != tutorialGeneration_ || currentPriority != HintPriority::Tutorial) co_return;
  ShowHint(CurrentTutorialHint());
}

engine::Task HintsManager::ShowNextTutorialHint() {
  if (currentPriority != HintPriority::Tutorial) co_return;
  // The size is cast before subtracting, so an empty group gives -1 rather than a huge unsigned
  // number. With three hints, index 2 is the last and ends the tutorial.
  if (!tutorialHints || currentTutorialIndex >= static_cast<int>(tutorialHints->size()) - 1) {
    co_await EndTutorialHints();
    co_return;
  }
  uint64_t generation = tutorialGeneration_;
  // Guards against overlapping calls: if two both start at index 0, the first moves to 1 and the
  // second sees the change and returns, so one step is taken.
  int index = currentTutorialIndex;
  co_await AnimateComplete();
  // Another step, a new group or the group's end may have come during the completion.
  if (generation != tutorialGeneration_ || currentPriority != HintPriority::Tutorial || !tutorialHints ||
      currentTutorialIndex != index || index + 1 >= static_cast<int>(tutorialHints->size()))
    co_return;
  ++currentTutorialIndex;
  ShowHint(CurrentTutorialHint());
}

engine::Task HintsManager::EndTutorialHints() {
  tutorialHints.reset();
  // Makes every tutorial step still waiting give up, even if a new group starts before it wakes.
  ++tutorialGeneration_;
  currentPriority = HintPriority::Simple;
  co_await AnimateComplete();
  // A new group or incident may have taken the card during the completion.
  if (currentPriority != HintPriority::Simple || tutorialHints) co_return;
  if (previousIncidentHint) {
    // Set before ShowHint, which takes the background and the slider's visibility from the
    // priority.
    currentPriority = HintPriority::Incident;
    HintRef incident = std::move(previousIncidentHint);
    previousIncidentHint = nullptr;
    ShowHint(incident);
  } else {
    Open();
  }
}

// --- Sliders --------------------------------------------------------------------------------

engine::Task HintsManager::MoveSlider(const HintRef& hint, float speed) {
  HintsController* view = Controller();
  if (view == nullptr) co_return;
  engine::Slider* slider = view->Slider.Get();
  // Without a slider the hint's own maximum is used, so the count text can still be updated.
  float maximum = slider != nullptr ? slider->maxValue : static_cast<float>(hint->SliderMax());
  if (engine::Label* count = view->SliderText.Get())
    count->SetText(SliderCount(hint->currentSliderValue(), maximum));
  if (slider == nullptr) co_return;
  engine::Handle<engine::Slider> held(slider);
  // The tween starts from wherever the bar stands, so quick successive steps continue smoothly. At
  // speed 2, going from 3 to 5 takes about one second.
  co_await engine::Tween::Float(
      *slider, [held] { return held ? held->value() : 0.0f; },
      [held](float value) {
        if (held) held->SetValue(value);
      },
      static_cast<float>(hint->currentSliderValue()), speed)
      .SpeedBased()
      .Eased(engine::Ease::OutSine);
}

engine::Task HintsManager::AddToDefaultHintSlider(std::string name) {
  // If names repeat, the first match gets the progress.
  auto found = std::find_if(hints.begin(), hints.end(),
                            [&](const HintRef& hint) { return hint && hint->Name == name; });
  if (found == hints.end()) co_return;
  HintRef hint = *found;
  hint->AddToSlider();
  // Progress is stored in the hint in any case; only the hint on the card moves the bar.
  if (hint == LastOpened) co_await MoveSlider(hint, 2.0f);
}

engine::Task HintsManager::AddToTutorialHintSlider(std::string name) {
  if (currentPriority != HintPriority::Tutorial) co_return;
  HintRef hint = CurrentTutorialHint();
  // Only the current tutorial step can progress; names of earlier or later steps are ignored.
  if (!hint || hint->Name != name) co_return;
  hint->AddToSlider();
  if (hint == LastOpened) co_await MoveSlider(hint, 2.0f);
}

// --- Pressing the card ----------------------------------------------------------------------

void HintsManager::PresOnHint() {
  CameraManager* camera = CameraManager::Instance(world());
  // Presses are ignored while the camera is away from its usual focus, so a second press cannot
  // start another move during the first.
  if (camera == nullptr || !camera->isFocused() || !LastOpened) return;
  if (engine::Transform* point = LastOpened->CameraLookPoint.Get()) camera->NotStakableShowAndBack(point);
}

// SpawnReward and StartTutorialHints are overloaded, so the casts choose which version is exposed:
// the one without arguments and the one taking a group pointer.
void HintsManager::Describe(engine::Schema<HintsManager>& manager) {
  manager.Base<engine::Component>()
      .Field("DefaultBG", &HintsManager::DefaultBG)
      .Field("IncidentBG", &HintsManager::IncidentBG)
      .Operation("Open", &HintsManager::Open)
      .Operation("OpenFirts", &HintsManager::OpenFirts)
      .Operation("Close", &HintsManager::Close)
      .Operation("CloseAndOpen", &HintsManager::CloseAndOpen)
      .Operation("CompleteHint", &HintsManager::CompleteHint)
      .Operation("CloseIncidentHint", &HintsManager::CloseIncidentHint)
      .Operation("CloseIncidentRewardHint", &HintsManager::CloseIncidentRewardHint)
      .Operation("StartTutorialHints",
                 static_cast<engine::Task (HintsManager::*)(HintsGrop*)>(&HintsManager::StartTutorialHints))
      .Operation("ShowNextTutorialHint", &HintsManager::ShowNextTutorialHint)
      .Operation("EndTutorialHints", &HintsManager::EndTutorialHints)
      .Operation("AddToDefaultHintSlider", &HintsManager::AddToDefaultHintSlider)
      .Operation("AddToTutorialHintSlider", &HintsManager::AddToTutorialHintSlider)
      .Operation("InitializeHints", &HintsManager::InitializeHints)
      .Operation("PresOnHint", &HintsManager::PresOnHint)
      .Operation("AnimateOn", &HintsManager::AnimateOn)
      .Operation("AnimateOff", &HintsManager::AnimateOff)
      .Operation("AnimateSlider", &HintsManager::AnimateSlider)
      .Operation("AnimateComplete", &HintsManager::AnimateComplete)
      .Operation("SpawnReward", static_cast<void (HintsManager::*)()>(&HintsManager::SpawnReward))
      .Service(&HintsManager::_hintsFeature)
      .Service(&HintsManager::_diInstanceGenerator)
      .Service(&HintsManager::_sceneFeature);
}

}  // namespace game
