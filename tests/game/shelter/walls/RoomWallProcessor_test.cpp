/*
 * Checks that a room's walls are merged into one mesh while the pieces at its doors stay separate,
 * first with the processor that finds the doorways from door points, then with the tool on which
 * doors are marked by hand. WallRig supplies the same four-walled room to both. The tests compare
 * vertex counts, active flags and world bounds, so a wall merged twice, left out or shifted is
 * noticed. A frame is stepped after processing so that replaced objects are gone before the
 * results are read or the walls are processed again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/World.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/rooms/RoomIncomeConfig.h"
#include "game/shelter/walls/RoomWallProcessor.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

constexpr int kWallLayer = 3;

/// A room standing away from the origin, turned a quarter, with four wall pieces one unit
/// long: the doorway piece "Wall Door" faces the door point, the others close the room.
struct WallRig {
  engine::World world;
  // One model shared by the four pieces, so each adds the same number of vertices and a merged
  // mesh can be checked as a multiple of one piece.
  std::shared_ptr<engine::Model> slab = std::make_shared<engine::Model>();
  engine::Object* room = nullptr;
  RoomWallProcessor* processor = nullptr;
  std::vector<engine::Object*> pieces;

  WallRig() {
    engine::ModelPart part;
    part.shape = "Box";
    part.size = {1, 1, 0.2f};
    slab->parts = {part};
    // The merged walls go on this layer, which the doors search too.
    world.SetLayerName(kWallLayer, "Corridor");
    room = &world.CreateObject("Kitchen");
    room->transform().SetPosition({10, 0, 4});
    // The turn and the offset make local and world space differ: the doorway, 1.5 along the room's
    // z axis, lies along the world's x axis. A merge that mixed up the two spaces would fail the
    // bounds check.
    room->transform().SetRotation(engine::Quat(engine::Vec3(0, glm::radians(90.0f), 0)));
    room->AddComponent<RoomController>(
        [](RoomController& made) { made.config = std::make_shared<RoomIncomeConfig>(); });
    processor = &room->AddComponent<RoomWallProcessor>([](RoomWallProcessor& made) {
      // A bit mask, not a layer index: layer 3 becomes 1 << 3 = 8.
      made.wallLayer = 1u << kWallLayer;
      made.searchRadius = 2;
    });
    for (auto [name, at] :
         std::vector<std::pair<const char*, engine::Vec3>>{{"Wall Door", {0, 0.5f, 1.5f}},
                                                           {"Wall Back", {0, 0.5f, -1.5f}},
                                                           {"Wall Left", {-1.5f, 0.5f, 0}},
                                                           {"Wall Right", {1.5f, 0.5f, 0}}}) {
      engine::Object& piece = world.CreateObject(name, &room->transform());
      // The door search goes by layer and collider, so a piece needs both to be found; the
      // collider has the size of the visible slab.
      piece.layer = kWallLayer;
      piece.transform().SetLocalPosition(at);
      piece.AddComponent<engine::MeshRenderer>([&](engine::MeshRenderer& made) { made.model = slab; });
      piece.AddComponent<engine::Collider>([](engine::Collider& made) { made.size = {1, 1, 0.2f}; });
      pieces.push_back(&piece);
    }
    engine::Object& door = world.CreateObject("Door", &room->transform());
    // The point is 0.7 from the doorway's centre. The side walls begin 1 to the side and 2.1 back,
    // about 2.33 away, so the search radius of 2 reaches the doorway alone.
    door.transform().SetLocalPosition({0, 0.5f, 2.2f});
    processor->doorPoints.emplace_back(&door.transform());
    world.Step(1.0f / 60);
  }

  engine::Object* Combined() const { return RoomWallProcessor::CombinedOf(*processor); }
  // Taken from the model itself, so the expected counts hold however many vertices a box is built
  // from.
  size_t PieceVertices() const { return slab->Build().VertexCount(); }
};

TEST(RoomWallProcessor, KeepsTheDoorwayApartAndMergesEveryOtherWallOnceWhereItStood) {
  WallRig rig;
  // A second door beside the first finds the same doorway: the other walls still merge once.
  engine::Object& again = rig.world.CreateObject("Door Too", &rig.room->transform());
  // Moved 0.2 towards the right wall, whose nearest edge is still about 2.25 away and out of
  // reach, so this door too can find only the doorway.
  again.transform().SetLocalPosition({0.2f, 0.5f, 2.2f});
  rig.processor->doorPoints.emplace_back(&again.transform());

  // The second round starts with the merged object of the first already in place and the merged
  // pieces hidden, and must end in the same state.
  for (int round = 0; round < 2; ++round) {
    rig.processor->ProcessWalls();
    rig.world.Step(1.0f / 60);
  }
  ASSERT_EQ(rig.processor->destroyableWalls.size(), 1u);
  EXPECT_EQ(rig.processor->destroyableWalls[0].Get(), rig.pieces[0]);
  EXPECT_TRUE(rig.pieces[0]->activeSelf()) << "the doorway stays a piece of its own";
  for (size_t i = 1; i < rig.pieces.size(); ++i) EXPECT_FALSE(rig.pieces[i]->activeSelf());

  size_t combinedObjects = 0;
  for (engine::Transform* child : rig.room->transform().children())
    if (child->object().name == RoomWallProcessor::kCombinedName) ++combinedObjects;
  EXPECT_EQ(combinedObjects, 1u) << "processing twice leaves one merged object";
  engine::Object* combined = rig.Combined();
  ASSERT_NE(combined, nullptr);
  std::vector<engine::Collider*> boxes;
  combined->GetComponents(boxes);
  // The merged object carries a single collider, so a second round must not add another.
  EXPECT_EQ(boxes.size(), 1u);
  const auto* built = combined->GetComponent<engine::SubmeshRenderer>();
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->mesh.VertexCount(), 3 * rig.PieceVertices())
      << "three walls, each once, the doorway not at all";

  // The merged walls stand exactly where the pieces stood, although the room is moved and turned.
  const engine::Bounds merged = built->mesh.ComputeBounds().Transformed(combined->transform().localToWorld());
  // Starts from piece 1 because piece 0 is the doorway. The hidden pieces keep their transforms,
  // so they can still be measured.
  engine::Bounds pieces =
      rig.slab->Build().ComputeBounds().Transformed(rig.pieces[1]->transform().localToWorld());
  for (size_t i = 2; i < rig.pieces.size(); ++i)
    pieces.Extend(rig.slab->Build().ComputeBounds().Transformed(rig.pieces[i]->transform().localToWorld()));
  // Comparing boxes is exact here only because a quarter turn maps axis-aligned boxes onto
  // axis-aligned boxes. At 45 degrees the turned box of the whole would be larger than the turned
  // boxes of the pieces together.
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(merged.min[axis], pieces.min[axis], 1e-4) << "axis " << axis;
    EXPECT_NEAR(merged.max[axis], pieces.max[axis], 1e-4) << "axis " << axis;
  }
  EXPECT_EQ(rig.room->GetComponent<RoomController>()->DestroyableWalls.size(), 1u)
      << "the room learns its doorway once however often it is processed";
}

TEST(RoomWallProcessor, ADoorNearestToTheMergedWallsTearsThemDownAndFindsTheRealDoorway) {
  WallRig rig;
  rig.processor->ProcessWalls();
  rig.world.Step(1.0f / 60);
  // Now a door stands by the room's centre, where the merged object has its origin.
  rig.processor->doorPoints.front().Get()->SetLocalPosition({0, 0.5f, 0.2f});
  // The door is now about 0.54 from the merged object's origin but 1.3 from the centre of the
  // doorway piece, so the merged object is the closest hit.
  rig.processor->ProcessWalls();
  rig.world.Step(1.0f / 60);
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Info, "Closest wall is a combined mesh"));
  ASSERT_EQ(rig.processor->destroyableWalls.size(), 1u);
  // Any real piece will do here; what matters is that the merged object itself is not recorded as
  // a doorway.
  EXPECT_NE(rig.processor->destroyableWalls[0].Get()->name, RoomWallProcessor::kCombinedName);
  ASSERT_NE(rig.Combined(), nullptr) << "the room's walls are merged again";
  EXPECT_EQ(rig.Combined()->GetComponent<engine::SubmeshRenderer>()->mesh.VertexCount(),
            3 * rig.PieceVertices());

  // With no doors there is nothing to search from, and the processor reports that with a warning.
  rig.processor->doorPoints.clear();
  rig.processor->ProcessWalls();
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "No DoorPoints set."));
}

TEST(RoomMeshCombiner, MarksDoorsAndMergesTheRestUnderItsContainerOrNothingAtAll) {
  WallRig rig;
  // The container is set during setup because the tool collects its walls when it becomes active.
  // The container also holds the bare "Door" object, which has no mesh and is not among the four.
  auto& tool = rig.world.CreateObject("Tool").AddComponent<RoomMeshCombiner>(
      [&](RoomMeshCombiner& made) { made.wallsContainer = &rig.room->transform(); });
  rig.world.Step(1.0f / 60);
  ASSERT_EQ(tool.originalWalls.size(), 4u) << "found when the tool became active";

  auto tint = [](engine::Object* wall) { return wall->GetComponent<engine::MeshRenderer>()->tint; };
  tool.ToggleDoor(rig.pieces[0]);
  EXPECT_EQ(tint(rig.pieces[0]), (engine::Color{1, 0, 0, 1}));
  // Toggling works both ways: the first call marks the piece and the second unmarks it, leaving
  // piece 0 as the one door.
  tool.ToggleDoor(rig.pieces[1]);
  tool.ToggleDoor(rig.pieces[1]);
  EXPECT_EQ(tool.doorSegments.size(), 1u);
  EXPECT_EQ(tint(rig.pieces[1]), (engine::Color{1, 1, 1, 1})) << "toggled twice: no door, white again";

  tool.CombineWalls();
  engine::Object* combined = tool.combinedMeshObj.Get();
  ASSERT_NE(combined, nullptr);
  // Pieces 1 to 3 are merged. Piece 1 counts as a wall again after its second toggle, and its
  // restored white tint lets it share the others' material.
  EXPECT_EQ(combined->GetComponent<engine::SubmeshRenderer>()->mesh.VertexCount(), 3 * rig.PieceVertices());
  EXPECT_EQ(combined->GetComponent<engine::SubmeshRenderer>()->materials.size(), 1u)
      << "the red door is left out; the white walls share one material";
  EXPECT_FALSE(rig.pieces[1]->activeSelf());

  // Undoes the merge at once, without a frame in between: the merged object is gone and every
  // piece is shown again.
  tool.ResetWalls();
  EXPECT_EQ(tool.combinedMeshObj.Get(), nullptr);
  for (engine::Object* piece : rig.pieces) EXPECT_TRUE(piece->activeSelf());

  // Starts at 1 because piece 0 is still marked: the reset brings the walls back but keeps the
  // door marks, and another toggle would clear this one.
  for (size_t i = 1; i < rig.pieces.size(); ++i) tool.ToggleDoor(rig.pieces[i]);
  tool.CombineWalls();
  EXPECT_EQ(tool.combinedMeshObj.Get(), nullptr) << "every wall a door: nothing to merge";
}

}  // namespace
}  // namespace game
