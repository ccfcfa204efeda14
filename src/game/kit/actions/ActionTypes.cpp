/*
 * Adds the component types of this folder to the given type registry, in chained calls grouped by
 * line.
 */
#include "game/kit/actions/ActionTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/kit/actions/ChildrensAddComponent.h"
#include "game/kit/actions/Damage.h"
#include "game/kit/actions/Destroyer.h"
#include "game/kit/actions/HideActions.h"
#include "game/kit/actions/MeshChanger.h"
#include "game/kit/actions/OpenURL.h"
#include "game/kit/actions/ScaleByTween.h"
#include "game/kit/actions/SceneLoaders.h"
#include "game/kit/actions/Spawner.h"
#include "game/kit/actions/TransformActions.h"
#include "game/kit/actions/Work.h"

namespace game {

void RegisterActionTypes(engine::TypeRegistry& types) {
  types.Add<Spawner>().Add<MultipleSpawner>().Add<OneObjectSpawner>();
  types.Add<ScaleByTween>().Add<NextSceneLoader>().Add<ReloadScene>().Add<LoadSceneByName>();
  types.Add<TransformActions>().Add<Work>().Add<Worker>().Add<Destroyer>();
  types.Add<HideListOfObjects>().Add<HideOnStart>().Add<MeshChanger>().Add<OpenURL>();
  // Health and Attack both come from Damage.h. IDamageMultiplier is left out because it is an
  // abstract interface, implemented by components of the scene content.
  types.Add<ChildrensAddComponent>().Add<Health>().Add<Attack>();
}

}  // namespace game
