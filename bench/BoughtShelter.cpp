/*
 * Boots the shelter, buys it out and keeps a crowd of bots walking through it under a repeatable
 * load. Open comes first, since the other methods read the world it starts. AddWalkers fills the
 * shared spot list from the navigation mesh, and WalkFrame hands out the following entries through
 * the same cursor, so errands follow a fixed order.
 */
#include "BoughtShelter.h"

#include <glm/common.hpp>

#include "engine/content/Assets.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"
#include "game/economy/buy_pads/BuyController.h"
#include "game/economy/buy_pads/BuyingManager.h"
#include "game/kit/movement/Player.h"
#include "game/shelter/bots/BotNavigation.h"

namespace bench {

bool BoughtShelter::Open(std::string& error) {
  if (!Start(SHELTER_CONTENT_DIR, kScene)) {
    error = "the game did not start on the shipped content";
    return false;
  }
  Step(2);
  BuyEveryPad();
  game::BuyingManager* manager = game::BuyingManager::Instance(*world);
  if (manager == nullptr || !manager->IsAllBought()) {
    error = "some pad of the shelter is still for sale after buying every open one";
    return false;
  }
  // Let what the last purchases opened settle.
  Step(5);
  return true;
}

int BoughtShelter::BuyEveryPad() {
  int bought = 0;
  // Each round buys what is open now; buying opens the next stage, possibly after a delay.
  for (int round = 0; round < 400; ++round) {
    int before = bought;
    for (game::BuyController* pad : world->FindAll<game::BuyController>()) {
      if (pad->IsBought() || !pad->object().activeInHierarchy()) continue;
      pad->Activate(game::Player::GetTransform(*world));
      ++bought;
    }
    Step(1);
    game::BuyingManager* manager = game::BuyingManager::Instance(*world);
    // A round without purchases ends the loop only if the manager is missing or reports everything
    // bought; otherwise time keeps passing for delayed pads, up to the 400 rounds.
    if (bought == before && (manager == nullptr || manager->IsAllBought())) break;
  }
  return bought;
}

std::vector<engine::Vec3> BoughtShelter::Spots(int count) {
  auto& navigation = world->GetSystem<engine::NavigationSystem>();
  navigation.Refresh();
  const engine::NavMesh& mesh = navigation.mesh();
  engine::Vec3 low(1e9f), high(-1e9f);
  for (engine::Vec3 corner : mesh.DebugTriangles()) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  std::vector<engine::Vec3> found;
  std::uint32_t state = 12345u;
  auto next = [&] {
    // Unsigned wraparound is the modulus here; the top 24 of the 32 bits divided by 2^24 give a
    // float in [0, 1).
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  };
  // The cap on tries means that a sparse mesh can yield fewer points than asked for.
  for (int tries = 0; static_cast<int>(found.size()) < count && tries < count * 1000; ++tries) {
    engine::Vec3 point{low.x + (high.x - low.x) * next(), low.y, low.z + (high.z - low.z) * next()};
    if (!mesh.IsOnMesh(point, 0.2f)) continue;
    if (auto snapped = mesh.NearestPoint(point)) found.push_back(*snapped);
  }
  return found;
}

void BoughtShelter::AddWalkers(int count) {
  if (spots.empty()) spots = Spots(512);
  for (int i = 0; i < count; ++i) {
    // Each hobo takes two consecutive spots, start then destination, so 512 spots serve 256 hobos
    // before the pairs repeat.
    engine::Object* hobo =
        assets->Instantiate("Templates/Hobo", spots[nextSpot_++ % spots.size()], engine::Quat{1, 0, 0, 0});
    if (hobo == nullptr) continue;
    walkers.emplace_back(hobo);
    if (auto* walker = hobo->GetComponent<game::BotNavigation>())
      walker->GoTo(spots[nextSpot_++ % spots.size()]);
  }
  StepFrames(1);
}

void BoughtShelter::WalkFrame() {
  // A walker's turn comes when the frame number and its index agree modulo 90: with 200 walkers,
  // frame 5 serves 5, 95 and 185.
  for (std::size_t i = static_cast<std::size_t>(frame_++ % kErrandFrames); i < walkers.size();
       i += kErrandFrames) {
    engine::Object* hobo = walkers[i].Get();
    auto* walker = hobo != nullptr ? hobo->GetComponent<game::BotNavigation>() : nullptr;
    if (walker != nullptr) walker->GoTo(spots[nextSpot_++ % spots.size()]);
  }
  StepFrames(1);
}

}  // namespace bench
