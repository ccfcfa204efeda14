/*
 * Connects workers to work points: a Worker finds the Work component on the target it is given and
 * starts one of its steps, passing the worker's own transform so the step knows who is working.
 * Lettered steps run directly, while named ones are searched for in the work point's list. A
 * target that is null or carries no Work is ignored.
 */
#include "game/kit/actions/Work.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char may hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

Work* WorkOn(engine::Transform* target) {
  return target != nullptr ? target->object().GetComponent<Work>() : nullptr;
}

}  // namespace

void Work::ActivateNamedAction(engine::Transform* t, const std::string& ActionName) {
  // Lowered into a copy before any step runs, so a listener that changes the worker's name cannot
  // disturb the search.
  const std::string wanted = Lower(ActionName);
  for (auto& pair : actions) {
    if (Lower(pair.name) == wanted) {
      pair.action.Invoke(t);
      // Later entries with the same name are never reached: with "Open" before "OPEN", only "Open"
      // runs.
      return;
    }
  }
}

void Work::Describe(engine::Schema<Work>& work) {
  work.Base<engine::Component>()
      .Field("ActionA", &Work::ActionA)
      .Field("ActionB", &Work::ActionB)
      .Field("ActionC", &Work::ActionC)
      .Field("ActionD", &Work::ActionD)
      .Field("actions", &Work::actions)
      .Operation("ActivateA", &Work::ActivateAFrom)
      .Operation("ActivateB", &Work::ActivateBFrom)
      .Operation("ActivateC", &Work::ActivateCFrom)
      .Operation("ActivateD", &Work::ActivateDFrom);
}

void Worker::StartWorkA(engine::Transform* target) {
  if (Work* work = WorkOn(target)) work->ActivateA(transform());
}
void Worker::StartWorkB(engine::Transform* target) {
  if (Work* work = WorkOn(target)) work->ActivateB(transform());
}
void Worker::StartWorkC(engine::Transform* target) {
  if (Work* work = WorkOn(target)) work->ActivateC(transform());
}
void Worker::StartWorkD(engine::Transform* target) {
  if (Work* work = WorkOn(target)) work->ActivateD(transform());
}

void Worker::StartWorkWithName(engine::Transform* target) {
  Work* work = WorkOn(target);
  if (work == nullptr || actionName.empty()) return;
  work->ActivateNamedAction(&transform(), actionName);
  // The name is used up once a work point was found, even if none of its steps matched.
  actionName.clear();
}

void Worker::StartWorkWithObject(engine::Object* target) {
  if (target != nullptr) StartWorkWithName(&target->transform());
}

// StartWorkWithName is published twice, once taking a transform and once an object, so an event
// can pass either.
void Worker::Describe(engine::Schema<Worker>& worker) {
  worker.Base<engine::Component>()
      .Field("actionName", &Worker::actionName)
      .Operation("StartWorkA", &Worker::StartWorkA)
      .Operation("StartWorkB", &Worker::StartWorkB)
      .Operation("StartWorkC", &Worker::StartWorkC)
      .Operation("StartWorkD", &Worker::StartWorkD)
      .Operation("StartWorkWithName", &Worker::StartWorkWithName)
      .Operation("StartWorkWithName", &Worker::StartWorkWithObject)
      .Operation("SetNameForAction", &Worker::SetNameForAction);
}

}  // namespace game
