#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/kit/fade/FadeObjectBlockingPlayerFeature.h"
#include "game/kit/fade/FadingObjectController.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class ShelterWallFadeTest : public support::GameFixture {};

// The shelter's walls are marked: walking up to the south wall puts it between the camera and the
// player, and it fades; walking away brings it back.
TEST_F(ShelterWallFadeTest, TheSouthWallFadesWhileThePlayerStandsBehindIt) {
  BootShipped("FlopHouse1");
  FadeObjectBlockingPlayerFeature feature;
  world->services.Inject(&feature);
  feature.Initialize(assets->Load<FadeObjectsSettingsModel>("FadeObjectsSettings"));
  ASSERT_NE(feature.model, nullptr);

  auto& south = *Find("Wall South").GetComponent<FadingObjectController>();
  auto& renderer = *Find("Wall South").GetComponent<engine::MeshRenderer>();
  Step(1);
  EXPECT_FALSE(feature.IsBlocking(south));
  EXPECT_EQ(renderer.tint.a, 1.0f);

  Stick({0, -1});
  Step(3);
  Stick({0, 0});
  Step(1.5);
  EXPECT_TRUE(feature.IsBlocking(south));
  EXPECT_EQ(renderer.tint.a, feature.model->FadedAlpha);
  EXPECT_EQ(feature.BlockingCount(), 1u) << "the side walls are never in the way";

  Stick({0, 1});
  Step(1);
  Stick({0, 0});
  Step(1.5);
  EXPECT_FALSE(feature.IsBlocking(south));
  EXPECT_EQ(renderer.tint.a, 1.0f);
  feature.Dispose();
}

}  // namespace
}  // namespace game
