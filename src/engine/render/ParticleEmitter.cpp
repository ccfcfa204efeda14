/*
 * Spawns bursts of particles and moves them until their lifetimes run out. An emitter holds only
 * settings; Play and Burst pass it to the world's ParticleSystem, whose Emit copies what each
 * particle needs. Later changes to the emitter therefore do not affect particles already in
 * flight.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/scene/World.h"

namespace engine {

void ParticleEmitter::OnStart() {
  if (playOnStart) Play();
}

void ParticleEmitter::Play() { Burst(count); }

void ParticleEmitter::Burst(int amount) { world().GetSystem<ParticleSystem>().Emit(*this, amount); }

void ParticleEmitter::Describe(Schema<ParticleEmitter>& emitter) {
  emitter.Base<Component>()
      .Field("colour", &ParticleEmitter::colour)
      .Field("endColour", &ParticleEmitter::endColour)
      .Field("count", &ParticleEmitter::count)
      .Field("speed", &ParticleEmitter::speed)
      .Field("spread", &ParticleEmitter::spread)
      .Field("lifetime", &ParticleEmitter::lifetime)
      .Field("size", &ParticleEmitter::size)
      .Field("gravity", &ParticleEmitter::gravity)
      .Field("playOnStart", &ParticleEmitter::playOnStart)
      .Operation("Play", &ParticleEmitter::Play)
      .Operation("Burst", &ParticleEmitter::Burst);
}

void ParticleSystem::Emit(const ParticleEmitter& emitter, int amount) {
  Random& random = world_.random;
  Vec3 origin = emitter.transform().position();
  // A zero or negative amount emits nothing.
  for (int i = 0; i < amount; ++i) {
    float angle = random.Range(0.0f, glm::two_pi<float>());
    float out = random.Range(0.3f, 1.0f) * emitter.spread;
    // The fixed upward part of 1 keeps each particle starting upwards, and normalising makes
    // `spread` change the angle but not the speed. With spread 1, `out` runs from 0.3 to 1, a lean
    // of about 17 to 45 degrees.
    Vec3 direction = glm::normalize(Vec3(std::cos(angle) * out, 1, std::sin(angle) * out));
    Live live;
    live.particle.position = origin;
    live.particle.colour = emitter.colour;
    live.particle.size = emitter.size * random.Range(0.7f, 1.3f);
    live.particle.lifetime = emitter.lifetime * random.Range(0.8f, 1.2f);
    live.velocity = direction * emitter.speed * random.Range(0.6f, 1.0f);
    live.from = emitter.colour;
    live.to = emitter.endColour;
    live.gravity = emitter.gravity;
    live_.push_back(live);
  }
}

void ParticleSystem::Frame(float dt) {
  if (dt <= 0) return;
  for (auto& live : live_) {
    live.particle.age += dt;
    live.velocity.y += live.gravity * dt;
    live.particle.position += live.velocity * dt;
    // Capped at 1 so the step that passes the lifetime does not push the colour beyond `to`.
    float t = std::min(1.0f, live.particle.age / live.particle.lifetime);
    live.particle.colour = glm::mix(live.from, live.to, t);
  }
  // Removal waits until the loop is over, because erasing inside it would invalidate its
  // iterators.
  std::erase_if(live_, [](const Live& live) { return live.particle.age >= live.particle.lifetime; });
}

void ParticleSystem::AppendTo(std::vector<Particle>& out) const {
  for (const auto& live : live_) out.push_back(live.particle);
}

}  // namespace engine
