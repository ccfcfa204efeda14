/*
 * Splits a room's walls into door pieces that stay separate and other pieces that are merged into
 * one mesh, by two routes. The automatic one searches physics around each door point, gathers the
 * nearest piece and the other pieces of its room, merges them room by room and hands the door
 * pieces to the room's controller. Merged pieces are switched off rather than destroyed, which is
 * what lets a later run tear the merge down and start again. The manual tool works on a list
 * gathered from a container and shares the same merging helpers.
 */
#include "game/shelter/walls/RoomWallProcessor.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/shelter/rooms/RoomController.h"

namespace game {

namespace {

constexpr std::string_view kWallPrefix = "Wall";
constexpr const char* kCombinedLayer = "Corridor";

bool IsWallPiece(const engine::Object& object) { return object.name.starts_with(kWallPrefix); }

// A piece may draw from a model or from a mesh built at run time; a built mesh without vertices
// counts as none.
bool HasMesh(const engine::Object& object) {
  const auto* renderer = object.GetComponent<engine::MeshRenderer>();
  if (renderer != nullptr && renderer->model != nullptr) return true;
  const auto* built = object.GetComponent<engine::SubmeshRenderer>();
  return built != nullptr && built->mesh.VertexCount() > 0;
}

/// Every "Wall" piece under `root`, inactive ones included, depth first.
void CollectWallPieces(engine::Transform& root, std::vector<engine::Object*>& out) {
  for (engine::Transform* child : root.children()) {
    engine::Object& piece = child->object();
    // Passes over the merged object with its whole subtree; its own name, "Combined Room Walls",
    // would fail the prefix test anyway.
    if (piece.name == RoomWallProcessor::kCombinedName) continue;
    if (IsWallPiece(piece)) out.push_back(&piece);
    // Descends into matched pieces too, so a "Wall" nested in another "Wall" is listed separately,
    // after its parent.
    CollectWallPieces(*child, out);
  }
}

template <typename T>
bool Contains(const std::vector<engine::Handle<T>>& list, const T* item) {
  // Compares resolved pointers, so a handle whose object is gone would match a null item; callers
  // rule out null first.
  return std::any_of(list.begin(), list.end(),
                     [item](const engine::Handle<T>& held) { return held.Get() == item; });
}

/// The pieces' meshes merged in the frame of `frame`, so that they stand where the pieces stood
/// whatever the frame's own place.
std::optional<engine::Mesh> MergeInFrame(const std::vector<engine::Object*>& pieces,
                                         const engine::Transform& frame) {
  std::vector<engine::Mesh> meshes;
  meshes.reserve(pieces.size());
  std::vector<engine::Mat4> matrices;
  for (engine::Object* piece : pieces) {
    if (const auto* renderer = piece->GetComponent<engine::MeshRenderer>();
        renderer != nullptr && renderer->model) {
      meshes.push_back(renderer->model->Build());
    } else if (const auto* built = piece->GetComponent<engine::SubmeshRenderer>()) {
      meshes.push_back(built->mesh);
    } else {
      continue;
    }
    // Reached only by a piece that supplied a mesh, so meshes[i] and matrices[i] belong to the
    // same piece. The product takes a vertex from the piece to the world and then into the frame:
    // with the frame at x = 10 and the piece at x = 12, neither rotated nor scaled, the piece
    // lands at x = 2.
    matrices.push_back(frame.worldToLocal() * piece->transform().localToWorld());
  }
  std::vector<engine::MeshPart> parts;
  // Pointers into `meshes` are taken only now that it is full, so no later push_back can move what
  // they point to.
  for (size_t i = 0; i < meshes.size(); ++i) parts.push_back({&meshes[i], matrices[i]});
  if (parts.empty()) return std::nullopt;
  return engine::MeshBuilder::Merge(parts);
}

// A MeshRenderer wins over a built mesh, of which only the first material is used; a piece with
// neither gets a default material.
engine::Material MaterialOf(const engine::Object& piece) {
  if (const auto* renderer = piece.GetComponent<engine::MeshRenderer>()) return renderer->SurfaceMaterial();
  if (const auto* built = piece.GetComponent<engine::SubmeshRenderer>();
      built != nullptr && !built->materials.empty())
    return built->materials.front();
  return {};
}

/// Gives `target` the merged mesh, and a box collider around it.
void Dress(engine::Object& target, engine::Mesh mesh, std::vector<engine::Material> materials) {
  // Existing components are reused, so dressing a merged object again replaces its mesh and box
  // instead of stacking second ones.
  auto* built = target.GetComponent<engine::SubmeshRenderer>();
  if (built == nullptr) built = &target.AddComponent<engine::SubmeshRenderer>();
  // Measured before the mesh is moved away below; the box needs these bounds afterwards.
  const engine::Bounds bounds = mesh.ComputeBounds();
  built->mesh = std::move(mesh);
  built->materials = std::move(materials);
  built->MarkChanged();
  auto* box = target.GetComponent<engine::Collider>();
  if (box == nullptr) box = &target.AddComponent<engine::Collider>();
  box->shape = engine::ColliderShape::Box;
  box->size = bounds.Size();
  box->center = bounds.Centre();
  // The physics body takes its shape when enabled.
  box->SetEnabled(false);
  box->SetEnabled(true);
}

}  // namespace

RoomWallProcessor* RoomWallProcessor::RoomOf(engine::Object& piece) {
  for (engine::Transform* at = &piece.transform(); at != nullptr; at = at->parent()) {
    if (auto* room = at->object().GetComponent<RoomWallProcessor>()) return room;
  }
  return nullptr;
}

engine::Object* RoomWallProcessor::CombinedOf(const RoomWallProcessor& room) {
  for (engine::Transform* child : room.transform().children()) {
    // An object already being destroyed is passed over, so Combine creates a new one rather than
    // dressing one about to vanish.
    if (child->object().name == kCombinedName && !child->object().IsDestroying()) return &child->object();
  }
  return nullptr;
}

// Handles every door before merging anything, because a piece gathered for one door may turn out
// to be the door piece of a later one. Both lists are emptied first, so nothing carries over from
// an earlier run, even when there are no door points.
void RoomWallProcessor::ProcessWalls() {
  destroyableWalls.clear();
  wallsToCombine.clear();
  if (doorPoints.empty()) {
    engine::Log::Warning("No DoorPoints set.");
    return;
  }
  for (const auto& held : doorPoints) {
    engine::Transform* door = held.Get();
    if (door == nullptr) {
      engine::Log::Warning("One of the DoorPoints is null.");
      continue;
    }
    HandleDoor(*door);
  }
  Combine();
  UpdateRoom();
}

// Distance runs to the piece's origin, not to its collider's surface: of two pieces with origins
// 1.5 and 0.8 away, the second wins even if the first one's collider reaches closer to the door.
// On a tie the first one found stays.
engine::Object* RoomWallProcessor::NearestPiece(const engine::Transform& door) const {
  engine::Object* nearest = nullptr;
  float best = 0;
  auto& physics = world().GetSystem<engine::PhysicsSystem>();
  for (engine::Collider* collider : physics.OverlapSphere(door.position(), searchRadius, wallLayer)) {
    engine::Object& piece = collider->object();
    if (!HasMesh(piece)) continue;
    const float distance = glm::distance(piece.transform().position(), door.position());
    if (nearest == nullptr || distance < best) {
      nearest = &piece;
      best = distance;
    }
  }
  return nearest;
}

void RoomWallProcessor::Uncombine(RoomWallProcessor& room, engine::Object& combined) {
  // Destroyed at once because HandleDoor searches again straight away; a merged wall still present
  // could be found again and again, and its loop would not end.
  room.world().DestroyImmediate(combined);
  std::vector<engine::Object*> pieces;
  CollectWallPieces(room.transform(), pieces);
  // Brings back the pieces that Combine switched off, so the repeated search can choose among
  // them.
  for (engine::Object* piece : pieces) piece->SetActive(true);
}

void RoomWallProcessor::HandleDoor(engine::Transform& door) {
  // A door whose nearest piece is a merged wall tears the merge down and looks again; a
  // room has one merged object, so this ends after one round per room.
  for (;;) {
    engine::Object* piece = NearestPiece(door);
    if (piece == nullptr) return;
    RoomWallProcessor* room = RoomOf(*piece);
    if (piece->name == kCombinedName && piece->transform().parent() != nullptr) {
      RoomWallProcessor* owner = piece->transform().parent()->object().GetComponent<RoomWallProcessor>();
      if (owner != nullptr) {
        engine::Log::Info("Closest wall is a combined mesh. Destroying and reprocessing {}.",
                          door.object().name);
        Uncombine(*owner, *piece);
        continue;
      }
    }
    if (!Contains(destroyableWalls, piece)) destroyableWalls.emplace_back(piece);
    // This is the piece's own room, which need not be this one: a door point near a neighbour's
    // wall brings the neighbour's other pieces into the merge as well.
    if (room != nullptr) {
      std::vector<engine::Object*> pieces;
      CollectWallPieces(room->transform(), pieces);
      for (engine::Object* other : pieces) {
        if (other == piece) continue;
        other->SetActive(true);
        // Each piece once, however many doors the room has.
        if (!Contains(wallsToCombine, other)) wallsToCombine.emplace_back(other);
      }
    }
    piece->SetActive(true);
    return;
  }
}

void RoomWallProcessor::Combine() {
  std::vector<RoomWallProcessor*> rooms;
  std::vector<std::vector<engine::Object*>> piecesByRoom;
  for (const auto& held : wallsToCombine) {
    engine::Object* piece = held.Get();
    // Door pieces are filtered here, once all doors are known. With pieces 1 to 4 and doors at 1
    // and 2, the first door gathers 2, 3 and 4 and the second adds 1; 1 and 2 are dropped here,
    // and 3 and 4 are merged.
    if (piece == nullptr || Contains(destroyableWalls, piece)) continue;
    RoomWallProcessor* room = RoomOf(*piece);
    if (room == nullptr) continue;
    auto at = std::find(rooms.begin(), rooms.end(), room);
    if (at == rooms.end()) {
      rooms.push_back(room);
      piecesByRoom.emplace_back();
      // The push_back may have moved the storage and invalidated `at`, so it is taken anew from
      // the end. The two lists grow together: piecesByRoom[i] belongs to rooms[i].
      at = rooms.end() - 1;
    }
    piecesByRoom[static_cast<size_t>(at - rooms.begin())].push_back(piece);
  }
  for (size_t r = 0; r < rooms.size(); ++r) {
    RoomWallProcessor& room = *rooms[r];
    const std::vector<engine::Object*>& pieces = piecesByRoom[r];
    engine::Object* combined = CombinedOf(room);
    if (combined == nullptr) {
      combined = &world().CreateObject(kCombinedName, &room.transform());
      // A negative layer index is raised to 0.
      combined->layer = std::max(0, world().LayerIndex(kCombinedLayer));
    }
    std::optional<engine::Mesh> mesh = MergeInFrame(pieces, combined->transform());
    if (!mesh) continue;
    // A room is listed only together with its first piece, so front() exists; that piece's
    // material serves the whole merged wall.
    Dress(*combined, std::move(*mesh), {MaterialOf(*pieces.front())});
    // Done only after a mesh came out, so a room whose pieces gave none keeps them active.
    for (engine::Object* piece : pieces) piece->SetActive(false);
  }
}

// Needs a RoomController on the same object. It only adds, without duplicates, so walls already
// listed there stay.
void RoomWallProcessor::UpdateRoom() {
  auto* room = object().GetComponent<RoomController>();
  if (room == nullptr) return;
  for (const auto& held : destroyableWalls) {
    engine::Object* wall = held.Get();
    if (wall != nullptr && !Contains(room->DestroyableWalls, wall)) room->DestroyableWalls.emplace_back(wall);
  }
}

void RoomWallProcessor::Describe(engine::Schema<RoomWallProcessor>& processor) {
  // wallsToCombine is left out, being working state that ProcessWalls rebuilds on each run.
  processor.Base<engine::Component>()
      .Field("doorPoints", &RoomWallProcessor::doorPoints)
      .Field("searchRadius", &RoomWallProcessor::searchRadius)
      .Field("wallLayer", &RoomWallProcessor::wallLayer)
      .Field("destroyableWalls", &RoomWallProcessor::destroyableWalls)
      .Field("autoUpdate", &RoomWallProcessor::autoUpdate)
      .Operation("ProcessWalls", &RoomWallProcessor::ProcessWalls);
}

// --- The manual tool ---------------------------------------------------------------------------

void RoomMeshCombiner::FindWalls() {
  // Cleared before the container is checked, so a missing container leaves both lists empty; door
  // marks do not outlive a new search.
  originalWalls.clear();
  doorSegments.clear();
  engine::Transform* container = wallsContainer.Get();
  if (container == nullptr) {
    engine::Log::Error("Walls container is not assigned!");
    return;
  }
  // An explicit stack gives a depth-first walk. Children are pushed in reverse so that they pop in
  // their own order: for children 1 and 2, with 1a under 1, the visits are 1, 1a, 2. The
  // container's own mesh is not considered.
  std::vector<engine::Transform*> pending(container->children().rbegin(), container->children().rend());
  while (!pending.empty()) {
    engine::Transform* at = pending.back();
    pending.pop_back();
    if (HasMesh(at->object())) originalWalls.emplace_back(&at->object());
    pending.insert(pending.end(), at->children().rbegin(), at->children().rend());
  }
}

// Unmarking sets plain white and does not restore an earlier tint. A wall without a MeshRenderer
// is marked all the same, just without the colour.
void RoomMeshCombiner::ToggleDoor(engine::Object* wall) {
  if (wall == nullptr) return;
  auto* renderer = wall->GetComponent<engine::MeshRenderer>();
  auto at = std::find_if(doorSegments.begin(), doorSegments.end(),
                         [wall](const engine::Handle<engine::Object>& held) { return held.Get() == wall; });
  if (at != doorSegments.end()) {
    doorSegments.erase(at);
    if (renderer != nullptr) renderer->tint = {1, 1, 1, 1};
  } else {
    doorSegments.emplace_back(wall);
    if (renderer != nullptr) renderer->tint = {1, 0, 0, 1};
  }
}

void RoomMeshCombiner::DestroyCombined() {
  if (engine::Object* combined = combinedMeshObj.Get()) world().DestroyImmediate(*combined);
  combinedMeshObj = {};
}

void RoomMeshCombiner::CombineWalls() {
  DestroyCombined();
  // Handles of vanished walls go first, because the loop below dereferences each wall without a
  // test.
  std::erase_if(originalWalls,
                [](const engine::Handle<engine::Object>& held) { return held.Get() == nullptr; });
  std::vector<engine::Object*> collected;
  std::vector<engine::Material> materials;
  for (const auto& held : originalWalls) {
    engine::Object* wall = held.Get();
    if (Contains(doorSegments, wall) || !HasMesh(*wall)) continue;
    collected.push_back(wall);
    engine::Material material = MaterialOf(*wall);
    // Each distinct material is kept once, in order of first use: brick, brick, plaster gives
    // brick, plaster.
    if (std::find(materials.begin(), materials.end(), material) == materials.end())
      materials.push_back(material);
    wall->SetActive(false);
  }
  engine::Transform* container = wallsContainer.Get();
  if (collected.empty() || container == nullptr) return;
  engine::Object& combined = world().CreateObject(RoomWallProcessor::kCombinedName, container);
  combinedMeshObj = &combined;
  std::optional<engine::Mesh> mesh = MergeInFrame(collected, combined.transform());
  if (!mesh) return;
  auto& built = combined.AddComponent<engine::SubmeshRenderer>();
  built.mesh = std::move(*mesh);
  built.materials = std::move(materials);
  built.MarkChanged();
}

// Relies on originalWalls still holding the walls that were merged. Door marks and their tint are
// left as they are.
void RoomMeshCombiner::ResetWalls() {
  DestroyCombined();
  for (const auto& held : originalWalls) {
    if (engine::Object* wall = held.Get()) wall->SetActive(true);
  }
}

void RoomMeshCombiner::Describe(engine::Schema<RoomMeshCombiner>& combiner) {
  combiner.Base<engine::Component>()
      .Field("wallsContainer", &RoomMeshCombiner::wallsContainer)
      .Field("originalWalls", &RoomMeshCombiner::originalWalls)
      .Field("doorSegments", &RoomMeshCombiner::doorSegments)
      .Operation("FindWalls", &RoomMeshCombiner::FindWalls)
      .Operation("CombineWalls", &RoomMeshCombiner::CombineWalls)
      .Operation("ResetWalls", &RoomMeshCombiner::ResetWalls);
}

}  // namespace game
