/*
 * Fills the world's type registry with the engine and game types that content may name. Boot calls
 * it before anything else, because loading the build list, instantiating the Client and building
 * scenes all come after it and work with registered types. The engine's own types are added here
 * directly, while each game module adds its types through a Register function of its own, so a new
 * type in an existing module needs no change here. A new module needs both its include and its
 * call.
 */
#include "game/boot/GameTypes.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/SceneCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/BuildList.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/Client.h"
#include "game/economy/analytics/AnalyticsTypes.h"
#include "game/economy/buy_pads/BuyPadTypes.h"
#include "game/economy/carry/CarryTypes.h"
#include "game/economy/currencies/CurrenciesTypes.h"
#include "game/economy/currency_bar/CurrencyBarTypes.h"
#include "game/economy/hints/HintsTypes.h"
#include "game/economy/missions/MissionsTypes.h"
#include "game/economy/money_stacks/MoneyStackTypes.h"
#include "game/economy/offers/OffersTypes.h"
#include "game/economy/rewards/RewardTypes.h"
#include "game/economy/stacks/StackTypes.h"
#include "game/economy/star_level/StarLevelTypes.h"
#include "game/economy/tutorial/TutorialTypes.h"
#include "game/economy/video_placements/VideoPlacementsTypes.h"
#include "game/framework/ads/AdsTypes.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/framework/popups/PopupTypes.h"
#include "game/framework/remote/RemoteTypes.h"
#include "game/framework/save/SaveTypes.h"
#include "game/framework/scene/SceneFlowTypes.h"
#include "game/framework/timers/TimerTypes.h"
#include "game/kit/actions/ActionTypes.h"
#include "game/kit/activators/ActivatorTypes.h"
#include "game/kit/animation/AnimationTypes.h"
#include "game/kit/batching/BatchingTypes.h"
#include "game/kit/boosts/BoostTypes.h"
#include "game/kit/camera/CameraTypes.h"
#include "game/kit/fade/FadeTypes.h"
#include "game/kit/formatting/FormattingTypes.h"
#include "game/kit/haptics/HapticTypes.h"
#include "game/kit/helpers/HelperTypes.h"
#include "game/kit/movement/MovementTypes.h"
#include "game/kit/sliders/SliderTypes.h"
#include "game/kit/sound/SoundTypes.h"
#include "game/kit/timed/TimedTypes.h"
#include "game/meta/boosts/BoostsTypes.h"
#include "game/meta/crew_speed/CrewSpeedTypes.h"
#include "game/meta/daily_rewards/DailyRewardsTypes.h"
#include "game/meta/daily_tasks/DailyTasksTypes.h"
#include "game/meta/delayed_unlocks/DelayedUnlocksTypes.h"
#include "game/meta/dev_tools/DevToolsTypes.h"
#include "game/meta/endless_offer/EndlessOfferTypes.h"
#include "game/meta/level_rewards/LevelRewardsTypes.h"
#include "game/meta/offline_income/OfflineIncomeTypes.h"
#include "game/meta/progression/ProgressionTypes.h"
#include "game/meta/shop/ShopTypes.h"
#include "game/meta/showcase/ShowcaseTypes.h"
#include "game/meta/special_offers/SpecialOffersTypes.h"
#include "game/shelter/bots/BotTypes.h"
#include "game/shelter/events/EventsTypes.h"
#include "game/shelter/incidents/IncidentTypes.h"
#include "game/shelter/points/PointTypes.h"
#include "game/shelter/recycler/RecyclerTypes.h"
#include "game/shelter/rooms/RoomTypes.h"
#include "game/shelter/spawning/SpawningTypes.h"
#include "game/shelter/upgrades/UpgradeTypes.h"
#include "game/shelter/walls/WallTypes.h"
#include "game/shelter/workers/WorkerTypes.h"
#include "game/shelter/zones/ZoneTypes.h"

namespace game {

// The using directive sits inside the function, so engine names are open only here. Should a game
// type share its name with an engine type, the unqualified name means the game's one, and the
// engine type then has to be written with engine:: in front.
void RegisterGameTypes(engine::World& world) {
  using namespace engine;
  // The general types lead the list. Component is the base that Client::Describe names, and it is
  // registered well ahead of Client. BuildList is the first asset Boot loads.
  world.types.Add<Component>().Add<Object>().Add<BuildList>();
  world.types.Add<Model>()
      .Add<StripedTexture>()
      .Add<MeshRenderer>()
      .Add<SubmeshRenderer>()
      .Add<WorldText>()
      .Add<SceneLight>();
  world.types.Add<SceneCamera>().Add<VirtualCamera>().Add<CameraBrain>();
  world.types.Add<Collider>().Add<Rigidbody>();
  world.types.Add<NavSurface>().Add<NavObstacle>().Add<NavAgent>();
  world.types.Add<CharacterBody>().Add<Animator>();
  world.types.Add<AudioSource>().Add<ParticleEmitter>();
  // A static call, so no UiSystem has to exist yet; Boot fetches the system only after the types
  // are registered.
  UiSystem::RegisterTypes(world.types);
  // These two have no Register function of their own. Boot instantiates the "Client" asset by
  // name, so without this entry content could not name the root component.
  world.types.Add<Client>().Add<MonoServiceInjector>();
  RegisterActivatorTypes(world.types);
  RegisterRemoteTypes(world.types);
  RegisterPopupTypes(world.types);
  RegisterSceneFlowTypes(world.types);
  RegisterSaveTypes(world.types);
  RegisterMovementTypes(world.types);
  RegisterCameraTypes(world.types);
  // Not to be confused with RegisterBoostsTypes further down: this one belongs to the kit's
  // boosts, the other to the meta boosts. Both calls are needed.
  RegisterBoostTypes(world.types);
  RegisterTimerTypes(world.types);
  RegisterAdsTypes(world.types);
  RegisterFormattingTypes(world.types);
  RegisterHelperTypes(world.types);
  RegisterBatchingTypes(world.types);
  RegisterHapticTypes(world.types);
  RegisterSoundTypes(world.types);
  RegisterFadeTypes(world.types);
  // The kit's timed types, apart from the framework's timers registered by RegisterTimerTypes
  // above.
  RegisterTimedTypes(world.types);
  RegisterSliderTypes(world.types);
  RegisterActionTypes(world.types);
  RegisterAnimationTypes(world.types);
  // The economy modules start here, after the framework and kit ones whose types they may build
  // on.
  RegisterBuyPadTypes(world.types);
  RegisterCurrenciesTypes(world.types);
  RegisterCurrencyBarTypes(world.types);
  RegisterHintsTypes(world.types);
  RegisterTutorialTypes(world.types);
  RegisterStarLevelTypes(world.types);
  RegisterRewardTypes(world.types);
  // Money stacks and the plain stacks two calls below are separate modules, each with its own
  // types.
  RegisterMoneyStackTypes(world.types);
  RegisterCarryTypes(world.types);
  RegisterStackTypes(world.types);
  RegisterAnalyticsTypes(world.types);
  RegisterMissionsTypes(world.types);
  RegisterOffersTypes(world.types);
  RegisterVideoPlacementsTypes(world.types);
  // The shelter's own modules, from bots to events.
  RegisterBotTypes(world.types);
  RegisterIncidentTypes(world.types);
  RegisterPointTypes(world.types);
  RegisterZoneTypes(world.types);
  RegisterRoomTypes(world.types);
  RegisterRecyclerTypes(world.types);
  RegisterWallTypes(world.types);
  RegisterSpawningTypes(world.types);
  RegisterUpgradeTypes(world.types);
  RegisterWorkerTypes(world.types);
  RegisterEventsTypes(world.types);
  // The meta modules close the list. Daily rewards and level rewards register apart from the
  // economy's RegisterRewardTypes, so dropping one of the three leaves its types unknown to
  // content even though the others remain.
  RegisterCrewSpeedTypes(world.types);
  RegisterDailyTasksTypes(world.types);
  RegisterDailyRewardsTypes(world.types);
  RegisterOfflineIncomeTypes(world.types);
  RegisterLevelRewardsTypes(world.types);
  RegisterProgressionTypes(world.types);
  RegisterBoostsTypes(world.types);
  RegisterShowcaseTypes(world.types);
  RegisterSpecialOffersTypes(world.types);
  RegisterShopTypes(world.types);
  RegisterDelayedUnlocksTypes(world.types);
  RegisterEndlessOfferTypes(world.types);
  RegisterDevToolsTypes(world.types);
}

}  // namespace game
