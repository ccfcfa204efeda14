#pragma once

#include "engine/scene/Component.h"

namespace game {

/// What scales the damage an object takes; a component of the scene content implements it.
class IDamageMultiplier {
 public:
  virtual ~IDamageMultiplier() = default;
  virtual float Multiplier() const = 0;
  virtual void SetMultiplier(float value) = 0;
};

/// Hit points of an object: damage and heals within 0..MaxHealth until it is killed.
class Health : public engine::Component {
 public:
  float MaxHealth = 0;
  float health = 0;
  bool alive = true;

  void OnStart() override { health = MaxHealth; }
  /// The current value is left as it is.
  void SetMaxHealth(float value) { MaxHealth = value; }
  void Damage(float value);
  void Heal(int value);
  virtual void AfterDamage(float /*value*/) {}
  virtual void AfterHeal(float /*value*/) {}
  virtual void Kill() { alive = false; }

  static void Describe(engine::Schema<Health>& health);
};

/// Deals its damage to a health, scaled by the target's multiplier when it has one.
class Attack : public engine::Component {
 public:
  float attackDamage = 0;

  void DoAttack(Health* health);
  virtual void PreAttack() {}
  virtual void AfterAttack() {}

  static void Describe(engine::Schema<Attack>& attack);
};

}  // namespace game
