#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/kit/animation/AnimationData.h"
#include "game/shelter/events/Medicine.h"

namespace engine {
class WorldText;
}

namespace game {

class PatientActor;
class TrashCan;
class TweenAnimation;

/// One bed of the emergency room. It is given a patient and the medicine that patient needs,
/// shows the medicine's icon once the patient lies on it, takes the medicine from the player
/// through its getter, heals the patient and sends it on its way, or lets it die when the event
/// is lost. Only a patient lying on the bed and waiting can be healed by a hand-over: until one
/// waits the getter stays locked, so an empty bed, or one whose patient is still riding to it,
/// takes nothing from the player and the medicine stays in hand.
class MedicalBed : public engine::Component {
 public:
  float standDuration = 0.3f;
  engine::Handle<PatientActor> patient;
  engine::Handle<TrashCan> Getter;
  engine::Handle<engine::Transform> ExitPoint;
  engine::Handle<TweenAnimation> LampAnimation;
  engine::Handle<engine::WorldText> sliderImage;
  engine::Handle<engine::WorldText> sliderShadowImage;
  engine::EventList<> OnPatientArrived;
  engine::EventList<> OnTookWrongMedication;
  engine::EventList<> OnPatientCured;
  engine::EventList<> OnPatientGoAway;
  engine::EventList<> OnPatientDie;
  std::shared_ptr<TypeOfMedicine> typeOfMedicine = std::make_shared<TypeOfMedicine>();
  std::vector<game::WakeUpAnimation> WakeUpAnimation;
  bool isFree = true;
  bool isActive = true;
  bool isPatientArrived = false;
  bool isTutorialBed = false;

  void Init(std::shared_ptr<TypeOfMedicine> Medicine,
            std::vector<game::WakeUpAnimation> RandomWakeUpAnimations);
  void Init(std::shared_ptr<TypeOfMedicine> Medicine);
  void SetBusy(PatientActor* newPatient);
  void SetBusy() {
    isFree = false;
    LockGetterUnlessWaiting();
  }
  void SetMedicineTag(std::shared_ptr<Tag> tag);
  void SetMedicineSprite(std::string sprite);
  /// The hand-over: the getter's received item.
  void SetFree(engine::Object* obj);
  void SetActive();
  void SetTutorialState(bool state) { isTutorialBed = state; }
  void PatientReady(bool EventActive);
  /// Heals the bed's patient, wherever it is: the prolong of a lost event heals this way too.
  engine::Task PatientCured();
  void PatientDie(const std::vector<AnimationData>& DeathAnimation);
  void SetLampActive(bool active);

  void OnStart() override { LockGetterUnlessWaiting(); }

  static void Describe(engine::Schema<MedicalBed>& bed);

 private:
  void ShowMedicine(bool shown);
  void LockGetterUnlessWaiting();
  void StartCure() { static_cast<void>(PatientCured()); }
};

}  // namespace game
