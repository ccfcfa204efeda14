/*
 * Runs one bed through its cycle of free, reserved, waiting for medicine, then cured or dead.
 * SetBusy reserves the bed, PatientReady marks the arrival and SetFree checks the item brought,
 * starting the cure when its tag matches. The flags isFree and isPatientArrived carry the state,
 * and the getter's lock is derived from them, so LockGetterUnlessWaiting follows changes to them.
 * Events tell the owner about each outcome.
 */
#include "game/shelter/events/MedicalBed.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/economy/carry/ObjectGetter.h"
#include "game/kit/helpers/NumbersExtended.h"
#include "game/kit/tags/Tags.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/events/PatientActor.h"
#include "game/shelter/events/TweenAnimation.h"

namespace game {

void MedicalBed::Init(std::shared_ptr<TypeOfMedicine> Medicine,
                      std::vector<game::WakeUpAnimation> RandomWakeUpAnimations) {
  Init(std::move(Medicine));
  WakeUpAnimation = std::move(RandomWakeUpAnimations);
}

// A null medicine leaves the bed's current one in place. The tag is read before the pointer is
// moved away, and it replaces the getter's whole tag list, so the getter is left with this one
// tag.
void MedicalBed::Init(std::shared_ptr<TypeOfMedicine> Medicine) {
  if (!Medicine) return;
  if (TrashCan* getter = Getter.Get()) getter->Tags = {Medicine->tag};
  typeOfMedicine = std::move(Medicine);
}

void MedicalBed::SetBusy(PatientActor* newPatient) {
  patient = newPatient;
  isFree = false;
  // A new patient has not arrived yet, whatever the last one did.
  isPatientArrived = false;
  LockGetterUnlessWaiting();
}

// The tag is copied to the getter before being moved into the medicine. That medicine is held by
// shared pointer, so every other holder of the same object sees the new tag too.
void MedicalBed::SetMedicineTag(std::shared_ptr<Tag> tag) {
  if (TrashCan* getter = Getter.Get()) getter->Tags = {tag};
  if (typeOfMedicine) typeOfMedicine->tag = std::move(tag);
}

void MedicalBed::SetMedicineSprite(std::string sprite) {
  if (typeOfMedicine) typeOfMedicine->MedicineSprite = std::move(sprite);
}

// Objects that are null or carry no Tags are ignored. The right medicine does nothing unless a
// patient is lying here waiting, while a wrong one raises the event whatever the bed's state.
void MedicalBed::SetFree(engine::Object* obj) {
  if (obj == nullptr) return;
  auto* tags = obj->GetComponent<Tags>();
  if (tags == nullptr) return;
  if (typeOfMedicine && tags->HasTag(typeOfMedicine->tag)) {
    if (!isFree && isPatientArrived) StartCure();
    return;
  }
  OnTookWrongMedication.Invoke();
}

// The getter is open in one state only: a patient is assigned and has arrived. A free bed, or one
// whose patient is still on the way, stays locked.
void MedicalBed::LockGetterUnlessWaiting() {
  if (ObjectGetter* getter = Getter.Get()) getter->SetLocked(isFree || !isPatientArrived);
}

void MedicalBed::SetActive() {
  isActive = true;
  object().SetActive(true);
}

void MedicalBed::ShowMedicine(bool shown) {
  for (const auto& icon : {sliderImage, sliderShadowImage}) {
    engine::WorldText* text = icon.Get();
    if (text == nullptr) continue;
    if (shown && typeOfMedicine) text->SetText(typeOfMedicine->MedicineSprite);
    text->object().SetActive(shown);
  }
}

void MedicalBed::PatientReady(bool EventActive) {
  if (EventActive || isTutorialBed) {
    ShowMedicine(true);
    isPatientArrived = true;
    LockGetterUnlessWaiting();
    OnPatientArrived.Invoke();
    return;
  }
  // The event ended during the ride, so the patient dies on arrival. PatientDie of this class
  // would return early here because isPatientArrived is still false after SetBusy.
  if (PatientActor* lying = patient.Get()) lying->PatientDie();
  isFree = true;
  LockGetterUnlessWaiting();
  OnPatientDie.Invoke();
}

engine::Task MedicalBed::PatientCured() {
  // The bed is released before the first wait, and SetBusy may then point `patient` at someone
  // else. This handle keeps the rest of the coroutine on the patient who was healed.
  engine::Handle<PatientActor> healed = patient;
  PatientActor* actor = healed.Get();
  engine::Handle<engine::Animator> animator;
  if (actor != nullptr) {
    animator = actor->object().GetComponentInChildren<engine::Animator>(true);
    // The ride is stopped and the parent cleared before the teleport, so that neither goes on
    // moving the patient afterwards.
    actor->StopRide();
    actor->transform().SetParent(nullptr);
    actor->SetFree();
    if (auto* navigation = actor->object().GetComponent<BotNavigation>()) {
      if (engine::Transform* exit = ExitPoint.Get()) navigation->TeleportToPoint(exit);
    }
    actor->transform().SetEulerAngles(engine::Vec3(0, 180, 0));
  }
  // State, lock and icons are settled before the event is raised, so a handler can already give
  // the bed its next patient.
  isFree = true;
  isPatientArrived = false;
  LockGetterUnlessWaiting();
  ShowMedicine(false);
  OnPatientCured.Invoke();

  if (!WakeUpAnimation.empty()) {
    int pick = world().random.Range(0, static_cast<int>(WakeUpAnimation.size()));
    // Copied by value, because the list may be replaced by Init during the wait while the end
    // animation is still needed.
    game::WakeUpAnimation chosen = WakeUpAnimation[static_cast<size_t>(pick)];
    if (!chosen.WakeUpStartAnimation.Name.empty()) chosen.WakeUpStartAnimation.Set(animator.Get());
    co_await NumbersExtended::AsyncWait(world(), chosen.duration);
    if (!chosen.WakeUpEndAnimation.Name.empty()) chosen.WakeUpEndAnimation.Set(animator.Get());
  }
  co_await NumbersExtended::AsyncWait(world(), standDuration);
  // Looked up again, since the patient may have been destroyed during the waits. OnPatientGoAway
  // is raised either way. With a duration of 2 and a standDuration of 1, it follows waits
  // totalling 3.
  if (PatientActor* leaving = healed.Get()) {
    if (auto* navigation = leaving->object().GetComponent<BotNavigation>()) navigation->GoToExit();
  }
  OnPatientGoAway.Invoke();
}

// Skips a bed whose patient has not arrived; PatientReady settles that case. The bed is freed and
// the event raised even if the patient object is gone, and only the animations need it.
void MedicalBed::PatientDie(const std::vector<AnimationData>& DeathAnimation) {
  if (!isPatientArrived) return;
  PatientActor* lying = patient.Get();
  if (lying != nullptr) lying->PatientDie();
  isFree = true;
  LockGetterUnlessWaiting();
  ShowMedicine(false);
  OnPatientDie.Invoke();
  if (lying == nullptr) return;
  auto* animator = lying->object().GetComponent<engine::Animator>();
  for (const AnimationData& animation : DeathAnimation) animation.Set(animator);
}

void MedicalBed::SetLampActive(bool active) {
  TweenAnimation* lamp = LampAnimation.Get();
  if (lamp == nullptr) return;
  if (active) {
    lamp->DORestart();
  } else {
    lamp->DORewind();
  }
}

// The casts pick one overload each. The operation named PatientCured calls StartCure, the same
// entry SetFree uses, and not the coroutine of that name.
void MedicalBed::Describe(engine::Schema<MedicalBed>& bed) {
  using Self = MedicalBed;
  bed.Base<engine::Component>()
      .Field("standDuration", &Self::standDuration)
      .Field("Getter", &Self::Getter)
      .Field("ExitPoint", &Self::ExitPoint)
      .Field("LampAnimation", &Self::LampAnimation)
      .Field("sliderImage", &Self::sliderImage)
      .Field("sliderShadowImage", &Self::sliderShadowImage)
      .Field("OnPatientArrived", &Self::OnPatientArrived)
      .Field("OnTookWrongMedication", &Self::OnTookWrongMedication)
      .Field("OnPatientCured", &Self::OnPatientCured)
      .Field("OnPatientGoAway", &Self::OnPatientGoAway)
      .Field("OnPatientDie", &Self::OnPatientDie)
      .Field("typeOfMedicine", &Self::typeOfMedicine)
      .Field("WakeUpAnimation", &Self::WakeUpAnimation)
      .Field("isActive", &Self::isActive)
      .Field("isTutorialBed", &Self::isTutorialBed)
      .Operation("Init", static_cast<void (Self::*)(std::shared_ptr<TypeOfMedicine>)>(&Self::Init))
      .Operation("SetBusy", static_cast<void (Self::*)(PatientActor*)>(&Self::SetBusy))
      .Operation("SetBusy", static_cast<void (Self::*)()>(&Self::SetBusy))
      .Operation("SetMedicineTag", &Self::SetMedicineTag)
      .Operation("SetMedicineSprite", &Self::SetMedicineSprite)
      .Operation("SetFree", &Self::SetFree)
      .Operation("SetActive", &Self::SetActive)
      .Operation("SetTutorialState", &Self::SetTutorialState)
      .Operation("PatientReady", &Self::PatientReady)
      .Operation("PatientCured", &Self::StartCure)
      .Operation("SetLampActive", &Self::SetLampActive);
}

}  // namespace game
