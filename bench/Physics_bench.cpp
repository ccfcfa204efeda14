/*
 * Times single 1/60 s steps of a populated physics world. The scene's constructor creates the
 * bodies once and keeps the ids of the moving ones; Step sets velocities from the frame number and
 * then advances the world. The benchmark passes one running frame number through warm-up and
 * measurement, so the steering never jumps.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace {

/// A shelter-sized world: a floor, 300 static walls and furniture, 40 trigger zones on the
/// floor, 50 kinematic visitors walking between them and a few dynamic bodies, the player
/// among them. About 400 bodies.
struct ShelterScene {
  engine::PhysicsWorld world;
  std::vector<engine::BodyId> visitors;
  std::vector<engine::BodyId> movers;

  ShelterScene() {
    using engine::BodyDesc;
    using engine::BodyKind;
    using engine::Shape;
    BodyDesc floor;
    floor.shape = Shape::Box({40, 0.5f, 40});
    floor.pose.position = {0, -0.5f, 0};
    world.CreateBody(floor);
    for (int i = 0; i < 300; ++i) {
      BodyDesc wall;
      wall.shape = Shape::Box({0.6f, 0.5f, 0.1f + 0.01f * static_cast<float>(i % 7)});
      // Twenty columns by fifteen rows: i = 45 is column 5, row 2, at x = -17.5 and z = -25.
      wall.pose.position = {static_cast<float>(i % 20) * 3.5f - 35.0f, 0.5f,
                            static_cast<float>(i / 20) * 4.5f - 34.0f};
      world.CreateBody(wall);
    }
    for (int i = 0; i < 40; ++i) {
      BodyDesc zone;
      zone.shape = Shape::Box({1, 0.1f, 1});
      zone.isTrigger = true;
      zone.pose.position = {static_cast<float>(i % 8) * 8.0f - 30.0f, 0.1f,
                            static_cast<float>(i / 8) * 12.0f - 28.0f};
      world.CreateBody(zone);
    }
    for (int i = 0; i < 50; ++i) {
      BodyDesc visitor;
      visitor.shape = Shape::Capsule(0.3f, 1.6f);
      visitor.kind = BodyKind::Kinematic;
      visitor.pose.position = {static_cast<float>(i % 10) * 6.0f - 28.0f, 0.8f,
                               static_cast<float>(i / 10) * 11.0f - 26.0f};
      visitors.push_back(world.CreateBody(visitor));
    }
    for (int i = 0; i < 9; ++i) {
      BodyDesc mover;
      // The player must stay at index 0, the one mover that Step steers. Its centre height of 0.9
      // is half the capsule's 1.8.
      mover.shape = i == 0 ? Shape::Capsule(0.3f, 1.8f) : Shape::Box({0.25f, 0.25f, 0.25f});
      mover.kind = BodyKind::Dynamic;
      mover.friction = i == 0 ? 0.0f : 0.5f;
      mover.character = i == 0;
      mover.pose.position = {static_cast<float>(i) * 2.0f - 8.0f, i == 0 ? 0.9f : 0.25f, 1.0f};
      movers.push_back(world.CreateBody(mover));
    }
  }

  void Step(int frame) {
    const float t = static_cast<float>(frame) / 60.0f;
    for (std::size_t i = 0; i < visitors.size(); ++i) {
      // The index shifts the phase, so visitors head in different directions; a velocity of 1.2
      // turning one radian per second traces a circle of radius 1.2.
      const float phase = t + static_cast<float>(i);
      world.SetLinearVelocity(visitors[i], {1.2f * std::cos(phase), 0, 1.2f * std::sin(phase)});
    }
    // The current vertical speed is passed through, since writing 0 here would cancel any fall on
    // every frame.
    const glm::vec3 walk{3.0f * std::cos(0.3f * t), world.GetLinearVelocity(movers[0]).y,
                         3.0f * std::sin(0.3f * t)};
    world.SetLinearVelocity(movers[0], walk);
    world.Step(1.0f / 60.0f);
  }
};

void BM_PhysicsStep(benchmark::State& state) {
  ShelterScene scene;
  int frame = 0;
  // Two simulated seconds pass before timing, so the initial placement is not what gets measured.
  for (int i = 0; i < 120; ++i) scene.Step(frame++);
  for (auto _ : state) {
    scene.Step(frame++);
    benchmark::DoNotOptimize(scene.world.Contacts().data());
  }
  state.counters["contacts"] = static_cast<double>(scene.world.Contacts().size());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
