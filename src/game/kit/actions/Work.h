#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/kit/helpers/IWork.h"

namespace game {

/// A named step of a work point.
struct Action_NamePair {
  std::string name;
  engine::EventList<engine::Transform*> action;

  static void Describe(engine::Schema<Action_NamePair>& pair) {
    pair.Field("name", &Action_NamePair::name).Field("action", &Action_NamePair::action);
  }
};

/// A place where work is done: four lettered steps and any number of named ones, each given
/// the transform of whoever does the work.
class Work : public engine::Component, public IWork {
 public:
  engine::EventList<engine::Transform*> ActionA;
  engine::EventList<engine::Transform*> ActionB;
  engine::EventList<engine::Transform*> ActionC;
  engine::EventList<engine::Transform*> ActionD;
  std::vector<Action_NamePair> actions;

  void ActivateA(engine::Transform& target) override { ActionA.Invoke(&target); }
  void ActivateB(engine::Transform& target) override { ActionB.Invoke(&target); }
  void ActivateC(engine::Transform& target) override { ActionC.Invoke(&target); }
  void ActivateD(engine::Transform& target) override { ActionD.Invoke(&target); }
  /// Runs the first named step whose name matches, ignoring case.
  void ActivateNamedAction(engine::Transform* t, const std::string& ActionName);

  static void Describe(engine::Schema<Work>& work);

 private:
  void ActivateAFrom(engine::Transform* t) { ActionA.Invoke(t); }
  void ActivateBFrom(engine::Transform* t) { ActionB.Invoke(t); }
  void ActivateCFrom(engine::Transform* t) { ActionC.Invoke(t); }
  void ActivateDFrom(engine::Transform* t) { ActionD.Invoke(t); }
};

/// Someone who works at work points: starts their lettered steps, or the step named
/// beforehand, passing its own transform.
class Worker : public engine::Component {
 public:
  std::string actionName;

  virtual void StartWorkA(engine::Transform* target);
  virtual void StartWorkB(engine::Transform* target);
  virtual void StartWorkC(engine::Transform* target);
  virtual void StartWorkD(engine::Transform* target);
  /// Runs the named step, then forgets the name; without a work point the name stays.
  virtual void StartWorkWithName(engine::Transform* target);
  void StartWorkWithObject(engine::Object* target);
  void SetNameForAction(std::string name) { actionName = std::move(name); }

  static void Describe(engine::Schema<Worker>& worker);
};

}  // namespace game
