/*
 * Adds the scene map, the scene-flow components and a few engine interface types to a type
 * registry in one call. SceneFeature is not among them: the components receive it as a service.
 */
#include "game/framework/scene/SceneFlowTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/framework/scene/LoadAppSceneChanger.h"
#include "game/framework/scene/LoadingUI.h"
#include "game/framework/scene/SceneChangeTrigger.h"
#include "game/framework/scene/SceneFeatureConfig.h"
#include "game/framework/scene/SceneLoader.h"
#include "game/framework/scene/SceneSetings.h"

namespace game {

void RegisterSceneFlowTypes(engine::TypeRegistry& types) {
  types.Add<SceneFeatureConfig>().Add<LoadAppSceneChanger>().Add<SceneLoader>();
  types.Add<SceneChangeTrigger>().Add<LoadingUI>().Add<SceneSetings>();
  // Registering a type twice is harmless, so the boot scene names its interface parts here too.
  types.Add<engine::Canvas>().Add<engine::RectTransform>().Add<engine::ImageView>();
  // Both boot loaders hold a handle to a Slider, so that type is registered along with them.
  types.Add<engine::Slider>().Add<engine::Label>();
}

}  // namespace game
