/*
 * Carries a hit from an attack to a health: the attack scales its damage and calls Damage, which
 * lowers the value, runs the hook and kills at zero. Once alive is false, further damage and heals
 * are ignored.
 */
#include "game/kit/actions/Damage.h"

#include <algorithm>

namespace game {

void Health::Damage(float value) {
  if (!alive) return;
  health = std::clamp(health - value, 0.0f, MaxHealth);
  // The hook gets the full hit, not the points lost, and runs before Kill: with 5 points left, a
  // hit of 8 passes 8 while alive is still true.
  AfterDamage(value);
  if (health <= 0) Kill();
}

void Health::Heal(int value) {
  if (!alive) return;
  health = std::clamp(health + static_cast<float>(value), 0.0f, MaxHealth);
  AfterHeal(static_cast<float>(value));
}

void Health::Describe(engine::Schema<Health>& health) {
  health.Base<engine::Component>()
      .Field("MaxHealth", &Health::MaxHealth)
      .Field("health", &Health::health)
      .Field("alive", &Health::alive)
      .Operation("SetMaxHealth", &Health::SetMaxHealth)
      .Operation("Damage", &Health::Damage)
      .Operation("Heal", &Health::Heal)
      .Operation("Kill", &Health::Kill);
}

void Attack::DoAttack(Health* health) {
  if (health == nullptr) return;
  PreAttack();
  // No multiplier on the target means the damage as authored.
  float multiplier = 1;
  // Read after PreAttack, so a change made by that hook counts. Damage 10 with multiplier 0.5
  // deals 5.
  if (auto* scale = health->object().GetComponent<IDamageMultiplier>()) multiplier = scale->Multiplier();
  health->Damage(attackDamage * multiplier);
  AfterAttack();
}

void Attack::Describe(engine::Schema<Attack>& attack) {
  attack.Base<engine::Component>().Field("attackDamage", &Attack::attackDamage);
}

}  // namespace game
