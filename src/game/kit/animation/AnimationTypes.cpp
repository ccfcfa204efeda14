/*
 * Adds the animation components to the type registry: the two parameter setters, the clip event
 * dispatcher and the activator that works by tag.
 */
#include "game/kit/animation/AnimationTypes.h"

#include "game/kit/animation/TagBasedAnimationActivator.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/kit/animation/AnimationEventDispatcher.h"
#include "game/kit/animation/SetAnimationParameter.h"

namespace game {

void RegisterAnimationTypes(engine::TypeRegistry& types) {
  types.Add<SetAnimationParameter>().Add<AnimatorIntSetter>().Add<AnimationEventDispatcher>();
  types.Add<TagBasedAnimationActivator>();
}

}  // namespace game
