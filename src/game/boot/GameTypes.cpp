#include "game/boot/GameTypes.h"

#include "engine/animation/Animator.h"
#include "engine/camera/SceneCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/BuildList.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/World.h"

namespace game {

void RegisterGameTypes(engine::World& world) { world.types.Add<engine::Component>().Add<engine::Object>(); }

}  // namespace game
