#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/economy/stacks/ObjectExchange.h"
#include "game/kit/activators/includedInteract.h"
#include "game/kit/tags/Tag.h"

namespace game {

class Carry;

/// Takes items from a carry, one per call, and sends each jumping to `EndPosition`: a laundry
/// basket, a shelf, a patient's bed. A filter (a white or a black list of kinds) decides which
/// carries it takes from; while locked it takes nothing.
class ObjectGetter : public engine::Component, public IObjectGetter {
 public:
  includedInteract<> OnGet;
  engine::Handle<engine::Transform> EndPosition;
  engine::Handle<game::Carry> Carry;
  bool Filter = false;
  bool BlackFilter = false;
  std::vector<std::shared_ptr<Tag>> Tags;
  engine::Handle<engine::Object> obj;
  engine::EventList<engine::Object*> ObjectAction;
  std::string Area;
  bool IsBin = false;
  bool HelperActive = false;
  bool _isLocked = false;

  void AddFromCarry(engine::Transform* target) override;
  bool CanGet() const override { return true; }
  void Get();
  void Get(engine::Transform* target);
  void GetByTag();
  /// Takes the transform's carry, when it has one.
  void SetCarry(engine::Transform* target);
  void SetCollectingParameters();
  /// The end of a drop-off run: the carry reports what it left here.
  void StopCollecting();
  void SetHelperActive(bool value) { HelperActive = value; }
  void SetLocked(bool IsLocked) { _isLocked = IsLocked; }

  engine::Signal<>& OnCanGet() override { return onCanGet_; }
  engine::Signal<>& OnCantGet() override { return onCantGet_; }
  engine::Signal<>& OnAdd() override { return onAdd_; }

  void OnStart() override;

  static void Describe(engine::Schema<ObjectGetter>& getter);

 protected:
  virtual void AfterGet();

 private:
  /// True when the filter refuses what the carry holds (or it holds nothing).
  bool ApplyFilter(const game::Carry& carry) const;

  engine::Signal<> onCanGet_;
  engine::Signal<> onCantGet_;
  engine::Signal<> onAdd_;
};

/// A getter that destroys what it takes, a little after it has landed.
class TrashCan : public ObjectGetter {
 public:
  float DestroyDelay = 0;

  static void Describe(engine::Schema<TrashCan>& bin) {
    bin.Base<ObjectGetter>().Field("DestroyDelay", &TrashCan::DestroyDelay);
  }

 protected:
  void AfterGet() override;
};

}  // namespace game
