/*
 * Builds slash-separated path names by walking up the parents, and forwards each lettered call to
 * the IWork component found through the transform's object.
 */
#include "game/kit/helpers/TransformExtension.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/kit/helpers/IWork.h"

namespace game {
namespace {

// Folds a null target and a missing component into one null result, so each caller needs a single
// check.
IWork* WorkOn(engine::Transform* target) {
  return target != nullptr ? target->object().GetComponent<IWork>() : nullptr;
}

}  // namespace

std::string TransformExtension::GetUnifiedName(const engine::Object& object, int ParentsCount) {
  std::string name = object.name;
  int steps = 0;
  // Ancestors are prepended nearest first: for C under B under A, a count of 0 gives "C", 1 gives
  // "B/C" and -1 gives "A/B/C".
  for (const engine::Transform* at = object.transform().parent();
       at != nullptr && (ParentsCount < 0 || steps < ParentsCount); at = at->parent(), ++steps) {
    name = at->object().name + "/" + name;
  }
  return name;
}

void TransformExtension::ActivateWorkA(engine::Transform* target) {
  if (IWork* work = WorkOn(target)) work->ActivateA(*target);
}
void TransformExtension::ActivateWorkB(engine::Transform* target) {
  if (IWork* work = WorkOn(target)) work->ActivateB(*target);
}
void TransformExtension::ActivateWorC(engine::Transform* target) {
  if (IWork* work = WorkOn(target)) work->ActivateC(*target);
}
void TransformExtension::ActivateWorD(engine::Transform* target) {
  if (IWork* work = WorkOn(target)) work->ActivateD(*target);
}

}  // namespace game
