/*
 * Merges boxes under given roots into one mesh and checks the geometry, the materials and the
 * refusals, then checks two batching switches. The fixture's Piece makes a tinted box and Merger
 * makes a pivot and a merger for a list of roots; Merge then returns a new object holding a
 * MergedMesh, or null when it refuses. The expected counts come from a box built by MeshBuilder,
 * so they follow the builder if its box changes. In a MergedMesh, submesh i is drawn with material
 * i, and most checks rest on that pairing.
 */
#include "game/kit/batching/MeshMerger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/World.h"
#include "game/kit/batching/BatchingTypes.h"
#include "game/kit/batching/EmptyPropertyBlock.h"
#include "game/kit/batching/MergedMesh.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

// Compares by distance, as turning and scaling in floats leaves small errors; 1e-4 is the largest
// gap allowed.
void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
  EXPECT_LT(glm::length(actual - expected), 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

class MeshMergerTest : public testing::Test {
 protected:
  // Pieces all share this one-part model, so the tint is the sole thing that sets their materials
  // apart.
  MeshMergerTest() {
    RegisterBatchingTypes(world.types);
    box->parts.push_back({});
    box->parts.back().shape = "Box";
  }

  /// A piece drawn with a box model in `tint`.
  engine::Object& Piece(const std::string& name, engine::Color tint, engine::Transform* parent = nullptr) {
    engine::Object& piece = world.CreateObject(name, parent);
    piece.AddComponent<engine::MeshRenderer>([&](engine::MeshRenderer& renderer) {
      renderer.model = box;
      renderer.tint = tint;
    });
    return piece;
  }

  // Each call adds two objects, a pivot and a merger, which matters to tests that count objects.
  // The roots are dereferenced here, so none may be null.
  MeshMerger& Merger(std::initializer_list<engine::Object*> roots, engine::Vec3 pivotAt = {0, 0, 0}) {
    engine::Object& pivot = world.CreateObject("Pivot");
    pivot.transform().SetPosition(pivotAt);
    return world.CreateObject("Merger").AddComponent<MeshMerger>([&](MeshMerger& merger) {
      for (engine::Object* root : roots) merger._mergeObjects.emplace_back(&root->transform());
      merger._meshPivot = &pivot.transform();
    });
  }

  engine::World world;
  std::shared_ptr<engine::Model> box = std::make_shared<engine::Model>();
  size_t boxVertices = engine::MeshBuilder::Box({1, 1, 1}, {1, 1, 1, 1}).VertexCount();
  size_t boxIndices = engine::MeshBuilder::Box({1, 1, 1}, {1, 1, 1, 1}).indices.size();
  engine::Color red{1, 0, 0, 1};
  engine::Color blue{0, 0, 1, 1};
};

// Pieces with equal materials share a submesh, in the order the colours are first met: red, then
// blue, although the second red box comes after the blue one.
TEST_F(MeshMergerTest, OneSubmeshPerMaterialWithShiftedIndicesAndEachPieceOnce) {
  engine::Object& room = world.CreateObject("Room");  // no mesh of its own
  Piece("RedA", red, &room.transform());
  Piece("Blue", blue, &room.transform());
  engine::Object& redB = Piece("RedB", red, &room.transform());
  // RedB is reached twice, through the room and as a root of its own, yet must be merged once: 3
  // boxes in the result, not 4.
  MeshMerger& merger = Merger({&room, &redB});

  engine::Object* result = merger.Merge();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->name, "MergedObject");
  const MergedMesh* merged = result->GetComponent<MergedMesh>();
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->meshName, "MergedObjectMesh");
  const engine::Mesh& mesh = merged->mesh;
  EXPECT_TRUE(mesh.IsValid());
  ASSERT_EQ(mesh.submeshes.size(), 2u);
  ASSERT_EQ(merged->materials.size(), 2u);
  EXPECT_EQ(merged->materials[0].baseColour, red);
  EXPECT_EQ(merged->materials[1].baseColour, blue);
  EXPECT_EQ(mesh.VertexCount(), 3 * boxVertices);
  EXPECT_EQ(mesh.submeshes[0].indexCount, 2 * boxIndices);
  // The blue part starts where the indices of the two red boxes end.
  EXPECT_EQ(mesh.submeshes[1].firstIndex, 2 * boxIndices);
  // The second red box's indices follow the first red box's vertices; the blue box comes last.
  EXPECT_EQ(mesh.indices[boxIndices], engine::MeshBuilder::Box({1, 1, 1}, red).indices[0] + boxVertices);
  // Indices count from the start of the whole mesh, so the blue box's must skip the vertices of
  // both red boxes.
  EXPECT_GE(mesh.indices[2 * boxIndices], 2 * boxVertices);
}

// The scales multiply down the hierarchy: 3 on the parent and 2 on the piece give 6.
TEST_F(MeshMergerTest, PiecesArePlacedRelativeToThePivotAtTheirWholeScale) {
  engine::Object& parent = world.CreateObject("Parent");
  parent.transform().SetLocalScale({3, 3, 3});
  parent.transform().SetPosition({12, 0, 0});
  engine::Object& piece = Piece("Shelf", red, &parent.transform());
  piece.transform().SetLocalScale({2, 2, 2});
  piece.transform().SetEulerAngles({0, 90, 0});
  MeshMerger& merger = Merger({&parent}, {10, 0, 0});

  EXPECT_EQ(MeshMerger::GetGlobalScale(piece.transform()), engine::Vec3(6, 6, 6));
  engine::Object* result = merger.Merge();
  ASSERT_NE(result, nullptr);
  ExpectNear(result->transform().position(), {0, 0, 0});
  const engine::Mesh& mesh = result->GetComponent<MergedMesh>()->mesh;
  // The unmerged box gives the expected values; comparing by index also requires the merge to keep
  // the vertex order.
  engine::Mesh source = box->Build();
  engine::Quat turn = piece.transform().rotation();
  for (size_t i = 0; i < mesh.VertexCount(); ++i) {
    // The piece stands at x = 12 through its parent and the pivot at x = 10, so each vertex is
    // scaled by 6, turned, then moved by 2.
    ExpectNear(mesh.positions[i], turn * (source.positions[i] * 6.0f) + engine::Vec3(2, 0, 0));
    ExpectNear(mesh.normals[i], turn * source.normals[i]);  // turned, never scaled
  }
}

// The first merge holds one red and one blue part. Adding a blue box must extend the blue part
// instead of opening a third: 1 box of red indices, 2 of blue.
TEST_F(MeshMergerTest, EarlierMergesAreMergedPartByPart) {
  engine::Object& first = world.CreateObject("First");
  Piece("Red", red, &first.transform());
  Piece("Blue", blue, &first.transform());
  engine::Object* once = Merger({&first}).Merge();
  ASSERT_NE(once, nullptr);
  engine::Object& extra = Piece("MoreBlue", blue);
  engine::Object* twice = Merger({once, &extra}).Merge();
  ASSERT_NE(twice, nullptr);
  const MergedMesh& merged = *twice->GetComponent<MergedMesh>();
  ASSERT_EQ(merged.materials.size(), 2u);
  EXPECT_EQ(merged.mesh.submeshes[0].indexCount, boxIndices);
  EXPECT_EQ(merged.mesh.submeshes[1].indexCount, 2 * boxIndices);

  // Parts beyond the materials are left out.
  once->GetComponent<MergedMesh>()->materials.pop_back();
  // The earlier merge now has two parts but only the red material. The vertices of the blue part
  // must go too, not just its indices, so one box's worth remains.
  engine::Object* redOnly = Merger({once}).Merge();
  ASSERT_NE(redOnly, nullptr);
  EXPECT_EQ(redOnly->GetComponent<MergedMesh>()->mesh.VertexCount(), boxVertices);
  EXPECT_EQ(redOnly->GetComponent<MergedMesh>()->materials.size(), 1u);
}

TEST_F(MeshMergerTest, RefusesMoreVerticesThanSixteenBitIndicesAndBrokenMeshes) {
  engine::Object& many = world.CreateObject("Many");
  // The division rounds down, so one more box is always enough to pass the limit. With 24 vertices
  // a box and a limit of 65535, it would be 2730 + 1 = 2731 boxes and 65544 vertices.
  size_t copies = MeshMerger::kMaxVertices / boxVertices + 1;
  for (size_t i = 0; i < copies; ++i) Piece("Box" + std::to_string(i), red, &many.transform());
  size_t before = world.ObjectCount();
  // The expected error is declared before the merge that logs it.
  support::ExpectLog::Error("more than the 65535");
  EXPECT_EQ(Merger({&many}).Merge(), nullptr);
  EXPECT_EQ(world.ObjectCount(), before + 2);  // only the pivot and the merger were added

  engine::Object& broken = world.CreateObject("Broken");
  auto& holder = broken.AddComponent<MergedMesh>();
  holder.mesh = engine::MeshBuilder::Box({1, 1, 1}, red);
  // Leaves one texture coordinate fewer than there are vertices, which makes the mesh unfit to
  // merge.
  holder.mesh.uvs.pop_back();
  holder.materials = {engine::Material{}};
  support::ExpectLog::Error("lacks texture coordinates");
  EXPECT_EQ(Merger({&broken}).Merge(), nullptr);

  // The mesh is made whole again, so the material count is the one thing wrong. Spare materials
  // are refused, whereas spare parts are merely left out.
  holder.mesh = engine::MeshBuilder::Box({1, 1, 1}, red);
  holder.materials = {engine::Material{}, engine::Material{}};
  support::ExpectLog::Error("has 2 materials but its mesh only 1 parts");
  EXPECT_EQ(Merger({&broken}).Merge(), nullptr);
}

// The instancing switch applies as soon as it is added to a drawn object; the batching switch
// waits for the object to start, which the first step brings about.
TEST_F(MeshMergerTest, BatchingSwitchesNeedARendererOnTheirObject) {
  engine::Object& drawn = Piece("Drawn", red);
  auto& instancing = drawn.AddComponent<GPU_Inctancing_Activator>();
  auto& batching = drawn.AddComponent<DynamicBatching>();
  EXPECT_TRUE(instancing.applied());
  EXPECT_FALSE(batching.applied());  // not before its object starts
  world.Step(0.016f);
  EXPECT_TRUE(batching.applied());

  auto& bare = world.CreateObject("Bare").AddComponent<GPU_Inctancing_Activator>();
  EXPECT_FALSE(bare.applied());
  // The warning must name the object, so that the missing renderer can be found.
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "Bare has no mesh renderer"));
}

}  // namespace
}  // namespace game
