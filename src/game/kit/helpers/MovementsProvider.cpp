/*
 * Offers two movements: SetPos places this component's own object at once, while
 * DoObjectRandomYRotation starts a tween on the transform it is given. Both ignore a null
 * transform.
 */
#include "game/kit/helpers/MovementsProvider.h"

#include "engine/async/Tween.h"
#include "engine/scene/World.h"

namespace game {

void MovementsProvider::SetPos(engine::Transform* newPosTransform) {
  if (newPosTransform != nullptr) transform().SetPosition(newPosTransform->position());
}

void MovementsProvider::DoObjectRandomYRotation(engine::Transform* target) {
  if (target == nullptr) return;
  float heading = world().random.Range(-180.0f, 180.0f);
  // The x and z angles are zero, so a tilted target is also straightened during the turn.
  engine::Tween::RotateTo(*target, engine::Vec3(0, heading, 0), 0.3f);
}

void MovementsProvider::Describe(engine::Schema<MovementsProvider>& provider) {
  provider.Base<engine::Component>()
      .Operation("SetPos", &MovementsProvider::SetPos)
      .Operation("DoObjectRandomYRotation", &MovementsProvider::DoObjectRandomYRotation);
}

}  // namespace game
