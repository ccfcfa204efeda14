/*
 * Stuns a bot's walker, makes a recovery pad for it and leaves a listener on the pad that undoes
 * both the stun and its look. StunOther does the whole set-up in one call; after that the pad's
 * activation drives the recovery. ApplyAll serves both directions, handing a list of animation
 * records to the bot's animator.
 */
#include "game/shelter/bots/StunEffect.h"

#include "engine/animation/Animator.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/kit/movement/CharacterMoveAnimation.h"
#include "game/shelter/bots/BotNavigation.h"

namespace game {

namespace {

void ApplyAll(const std::vector<AnimationData>& records, engine::Object& bot) {
  auto* move = bot.GetComponent<BotMoveAnimation>();
  engine::Animator* animator = move != nullptr ? move->AnimationBody.Get() : nullptr;
  for (const AnimationData& record : records) record.Set(animator);
}

}  // namespace

void StunEffect::StunOther(engine::Transform* target) {
  if (target == nullptr) return;
  auto* walker = target->object().GetComponent<BotNavigation>();
  // Stun comes last in the test because it changes the walker: by then the target is known to have
  // one that is not stunned yet. A refusal ends the call before a pad is made.
  if (walker == nullptr || walker->IsStuned() || !walker->Stun()) return;
  auto* assets = world().services.Get<engine::Assets>();
  engine::Object* pad =
      assets != nullptr ? assets->Instantiate(StunActivator, target->position(), target->rotation(), target)
                        : nullptr;
  ProgressActivator* activator = pad != nullptr ? pad->GetComponentInChildren<ProgressActivator>() : nullptr;
  ApplyAll(StunAnimation, target->object());
  if (activator == nullptr) {
    // Without a pad nothing could ever free the bot: free it at once instead.
    engine::Log::Error("[StunEffect] \"{}\" has no recovery pad with a progress activator in \"{}\"",
                       object().name, StunActivator);
    walker->UnStun();
    ApplyAll(UnStunAnimation, target->object());
    return;
  }
  engine::Handle<BotNavigation> stunned(walker);
  // The listener gets its own copy of the records and a handle to the walker, so it does not reach
  // back into this effect when the pad fills, which may be long after. A bot that is gone by then
  // ends it quietly.
  std::vector<AnimationData> unStun = UnStunAnimation;
  activator->interact.activate.AddListener(engine::Handle<engine::Thing>(walker),
                                           [stunned, unStun](engine::Transform*) {
                                             BotNavigation* bot = stunned.Get();
                                             if (bot == nullptr) return;
                                             bot->UnStun();
                                             ApplyAll(unStun, bot->object());
                                           });
}

void StunEffect::Describe(engine::Schema<StunEffect>& effect) {
  effect.Base<engine::Component>()
      .Field("StunActivator", &StunEffect::StunActivator)
      .Field("StunAnimation", &StunEffect::StunAnimation)
      .Field("UnStunAnimation", &StunEffect::UnStunAnimation)
      .Operation("StunOther", &StunEffect::StunOther);
}

}  // namespace game
