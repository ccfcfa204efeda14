#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace game {

/// Prepares a room's walls: for each door it finds the wall piece standing in the doorway and
/// keeps it apart as one of the room's destroyable walls (the room hides them when it opens);
/// every other "Wall" piece of the room is merged into one combined mesh with one box
/// collider, so the room draws its walls as one object.
class RoomWallProcessor : public engine::Component {
 public:
  /// The name of the merged walls' object under each room.
  static constexpr const char* kCombinedName = "Combined Room Walls";

  std::vector<engine::Handle<engine::Transform>> doorPoints;
  float searchRadius = 2;
  uint32_t wallLayer = 0;
  std::vector<engine::Handle<engine::Object>> destroyableWalls;
  bool autoUpdate = false;
  /// The other wall pieces of the rooms found, gathered while processing.
  std::vector<engine::Handle<engine::Object>> wallsToCombine;

  void ProcessWalls();

  /// The room of a piece: the piece itself or its nearest ancestor with a processor.
  static RoomWallProcessor* RoomOf(engine::Object& piece);
  /// A room's merged walls, when it has them.
  static engine::Object* CombinedOf(const RoomWallProcessor& room);

  static void Describe(engine::Schema<RoomWallProcessor>& processor);

 private:
  void HandleDoor(engine::Transform& door);
  /// The wall piece with a mesh nearest the door within the search radius, or nothing.
  engine::Object* NearestPiece(const engine::Transform& door) const;
  /// Tears down a room's merged walls and brings its pieces back.
  static void Uncombine(RoomWallProcessor& room, engine::Object& combined);
  void Combine();
  void UpdateRoom();
};

/// A manual tool for the walls under one container: find them, mark door segments (tinted red),
/// merge the rest into one mesh, or undo the merge.
class RoomMeshCombiner : public engine::Component {
 public:
  engine::Handle<engine::Transform> wallsContainer;
  std::vector<engine::Handle<engine::Object>> originalWalls;
  std::vector<engine::Handle<engine::Object>> doorSegments;
  engine::Handle<engine::Object> combinedMeshObj;

  void FindWalls();
  void ToggleDoor(engine::Object* wall);
  void CombineWalls();
  void ResetWalls();

  void OnEnabled() override { FindWalls(); }

  static void Describe(engine::Schema<RoomMeshCombiner>& combiner);

 private:
  void DestroyCombined();
};

}  // namespace game
