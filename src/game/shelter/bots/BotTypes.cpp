/*
 * Adds the bots' configs, walking components and effect components to the type registry; each Add
 * returns something the next can be called on, so a new bot type simply joins one of the chains.
 */
#include "game/shelter/bots/BotTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/shelter/bots/BotDresUp.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/bots/BotWanderScript.h"
#include "game/shelter/bots/ExitPoint.h"
#include "game/shelter/bots/HealController.h"
#include "game/shelter/bots/StunEffect.h"
#include "game/shelter/bots/TaserImpact.h"

namespace game {

void RegisterBotTypes(engine::TypeRegistry& types) {
  types.Add<HoboSpeedConfig>().Add<HealConfig>();
  types.Add<BotNavigation>().Add<ExitPoint>().Add<BotWanderScript>().Add<BotDresUp>();
  types.Add<StunEffect>().Add<TaserImpact>().Add<HealController>();
}

}  // namespace game
