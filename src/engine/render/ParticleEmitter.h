#pragma once

#include <vector>

#include "engine/render/WorldSprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace engine {

/// Soft puffs and sparkles for feedback: a burst of particles that fly out, fall and fade.
class ParticleEmitter : public Component {
 public:
  Color colour{1, 0.85f, 0.3f, 1};
  Color endColour{1, 1, 1, 0};
  int count = 12;
  float speed = 3;
  float spread = 1;
  float lifetime = 0.8f;
  float size = 0.18f;
  float gravity = -6;
  bool playOnStart = false;

  void OnStart() override;
  /// Emits `count` particles now.
  void Play();
  void Burst(int amount);

  static void Describe(Schema<ParticleEmitter>& emitter);
};

/// Moves and ages the world's particles on game time; the render system draws them.
class ParticleSystem final : public System {
 public:
  explicit ParticleSystem(World& world) : world_(world) {}
  void Frame(float dt) override;
  void Emit(const ParticleEmitter& emitter, int amount);
  void AppendTo(std::vector<Particle>& out) const;
  size_t Count() const { return live_.size(); }

 private:
  struct Live {
    Particle particle;
    Vec3 velocity;
    Color from;
    Color to;
    float gravity;
  };
  World& world_;
  std::vector<Live> live_;
};

}  // namespace engine
