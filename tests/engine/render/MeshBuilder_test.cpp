/*
 * Builds primitive meshes and checks their geometry by computing with the vertices and indices,
 * without drawing anything. ClosedShapes lists the convex primitives once, and two tests run that
 * list through ExpectFacesOutwards, first at the origin and then moved and mirrored. Open or
 * ring-shaped meshes have no centre to face away from and get checks of their own. The remaining
 * tests cover joining meshes with Merge and Append, the sixteen-bit index limit, and the faults
 * that Mesh::IsValid must report.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <string>

#include "support/ExpectLog.h"

namespace engine {
namespace {

// ExpectFacesOutwards compares each vertex colour with this value, so the shapes passed to it must
// be built with it.
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

struct ShapeCase {
  std::string name;
  // Takes the matrix as an argument so that one entry can be built at the origin, moved or
  // mirrored.
  std::function<Mesh(const glm::mat4&)> make;
  glm::vec3 size;  // expected extent of the bounds
};

// The sizes show how the arguments are read: a cylinder of radius 0.5 and height 2 fills 1 x 2 x
// 1, and a capsule's height of 2 includes its round ends. Each shape added here must be convex and
// centred, or ExpectFacesOutwards does not apply to it.
std::vector<ShapeCase> ClosedShapes() {
  return {
      {"Box",
       [](const glm::mat4& m) {
         return MeshBuilder::Box({2.0f, 1.0f, 3.0f}, kRed, m);
       },
       {2.0f, 1.0f, 3.0f}},
      {"RoundedBox",
       [](const glm::mat4& m) {
         return MeshBuilder::RoundedBox({2.0f, 1.0f, 3.0f}, 0.3f, kRed, m);
       },
       {2.0f, 1.0f, 3.0f}},
      {"FullyRoundedBox",
       [](const glm::mat4& m) {
         // The radius of 5 is ten times the box's half size. The expected size stays 1 x 1 x 1, so
         // the radius has to be limited rather than making the box grow.
         return MeshBuilder::RoundedBox({1.0f, 1.0f, 1.0f}, 5.0f, kRed, m);
       },
       {1.0f, 1.0f, 1.0f}},
      {"Cylinder",
       [](const glm::mat4& m) { return MeshBuilder::Cylinder(0.5f, 2.0f, kRed, m); },
       {1.0f, 2.0f, 1.0f}},
      {"Cone", [](const glm::mat4& m) { return MeshBuilder::Cone(0.5f, 2.0f, kRed, m); }, {1.0f, 2.0f, 1.0f}},
      {"Sphere", [](const glm::mat4& m) { return MeshBuilder::Sphere(0.75f, kRed, m); }, {1.5f, 1.5f, 1.5f}},
      {"Capsule",
       [](const glm::mat4& m) { return MeshBuilder::Capsule(0.25f, 2.0f, kRed, m); },
       {0.5f, 2.0f, 0.5f}},
  };
}

// Every closed primitive is convex and centred on its origin, so each triangle must face away from
// the centre, agree with its vertex normals and have unit normals: the faults that show up as
// invisible or inside-out faces, or as wrong lighting.
void ExpectFacesOutwards(const Mesh& mesh, glm::vec3 centre, const std::string& name) {
  // A valid mesh has its indices in range, so the lookups below depend on this check coming first.
  // A failed ASSERT leaves only this helper; the calling test goes on to its next shape.
  ASSERT_TRUE(mesh.IsValid()) << name;
  ASSERT_GT(mesh.TriangleCount(), 0u) << name;
  // Faults are counted and reported once per shape, instead of one message per triangle.
  int inward = 0;
  int disagreeing = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const glm::vec3 a = mesh.positions[mesh.indices[i]];
    const glm::vec3 b = mesh.positions[mesh.indices[i + 1]];
    const glm::vec3 c = mesh.positions[mesh.indices[i + 2]];
    // The cross product points out of the side from which a, b, c run counter-clockwise, and its
    // length is twice the triangle's area.
    const glm::vec3 face = glm::cross(b - a, c - a);
    if (glm::length(face) < 1e-7f) continue;  // the seams of rounded shapes hold slivers
    // The vector from the shape's centre to the triangle's middle points outwards on a convex
    // shape, so a product of zero or less means the winding is reversed.
    if (glm::dot(face, (a + b + c) / 3.0f - centre) <= 0.0f) ++inward;
    // The first corner's normal stands for the triangle; on a curved surface it differs from the
    // face direction but must lie on the same side.
    if (glm::dot(face, mesh.normals[mesh.indices[i]]) <= 0.0f) ++disagreeing;
  }
  EXPECT_EQ(inward, 0) << name;
  EXPECT_EQ(disagreeing, 0) << name;
  for (const glm::vec3& n : mesh.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f) << name;
  for (const glm::vec4& colour : mesh.colours) ASSERT_EQ(colour, kRed) << name;
}

TEST(MeshBuilder, ClosedShapesHaveTheirSizeAndFaceOutwards) {
  for (const ShapeCase& shape : ClosedShapes()) {
    const Mesh mesh = shape.make(glm::mat4(1.0f));
    const Bounds bounds = mesh.ComputeBounds();
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(bounds.Size()[axis], shape.size[axis], 1e-4f) << shape.name;
    // ExpectFacesOutwards is given the origin as centre, so the shape has to be centred there for
    // its result to mean anything.
    EXPECT_NEAR(glm::length(bounds.Centre()), 0.0f, 1e-4f) << shape.name;
    ExpectFacesOutwards(mesh, glm::vec3(0.0f), shape.name);
  }
}

TEST(MeshBuilder, MatrixPlacesShapesAndMirroringKeepsThemOutwards) {
  // The rotation is applied to the shape first and the translation after it, so the centre lands
  // exactly on (3, 1, -2).
  const glm::mat4 moved =
      glm::rotate(glm::translate(glm::mat4(1.0f), {3.0f, 1.0f, -2.0f}), 0.7f, glm::vec3(0, 1, 0));
  // Scaling x by -1 and y by 2 gives a determinant of -2. The negative sign reverses the winding,
  // so triangles have to be turned round again, and the uneven stretch means normals need
  // correcting and bringing back to unit length.
  const glm::mat4 mirrored =
      glm::scale(glm::translate(glm::mat4(1.0f), {-1.0f, 0.0f, 0.0f}), {-1.0f, 2.0f, 1.0f});
  for (const ShapeCase& shape : ClosedShapes()) {
    ExpectFacesOutwards(shape.make(moved), {3.0f, 1.0f, -2.0f}, shape.name + " moved");
    ExpectFacesOutwards(shape.make(mirrored), {-1.0f, 0.0f, 0.0f}, shape.name + " mirrored");
  }
}

TEST(MeshBuilder, RoundedBoxIsSmoothAcrossItsBevels) {
  const Mesh box = MeshBuilder::RoundedBox({1.0f, 1.0f, 1.0f}, 0.2f, kRed);
  // Vertices that share a position on a seam between faces must share a normal, or the edge shows.
  for (std::size_t i = 0; i < box.VertexCount(); ++i) {
    for (std::size_t j = i + 1; j < box.VertexCount(); ++j) {
      // Vertices are matched by position because the faces may keep separate copies along a seam,
      // which the indices alone would not reveal.
      if (glm::length(box.positions[i] - box.positions[j]) < 1e-5f) {
        // A product of 0.999 allows about 2.6 degrees between the two normals.
        ASSERT_GT(glm::dot(box.normals[i], box.normals[j]), 0.999f) << box.positions[i].x;
      }
    }
  }
  // A corner vertex points diagonally; a flat box's corners point along an axis.
  bool diagonal = false;
  // An exact diagonal has components of about 0.577, so 0.5 accepts it, while an axis-aligned
  // normal has two components of zero.
  for (const glm::vec3& n : box.normals) diagonal = diagonal || (n.x > 0.5f && n.y > 0.5f && n.z > 0.5f);
  EXPECT_TRUE(diagonal);
}

TEST(MeshBuilder, PlaneAndTorusFaceTheirNormals) {
  const Mesh plane = MeshBuilder::Plane({2.0f, 4.0f}, kRed);
  ASSERT_EQ(plane.TriangleCount(), 2u);
  for (std::size_t i = 0; i < plane.indices.size(); i += 3) {
    const glm::vec3 a = plane.positions[plane.indices[i]];
    const glm::vec3 face =
        glm::cross(plane.positions[plane.indices[i + 1]] - a, plane.positions[plane.indices[i + 2]] - a);
    // A plane is flat and has no inside, so its winding is checked directly against +Y.
    EXPECT_GT(face.y, 0.0f);
  }
  // The second size component runs along z, not y.
  EXPECT_NEAR(plane.ComputeBounds().Size().z, 4.0f, 1e-5f);

  const Mesh ring = MeshBuilder::TorusSegment(1.0f, 0.2f, 3.14159f, kRed);
  ASSERT_TRUE(ring.IsValid());
  for (std::size_t i = 0; i < ring.indices.size(); i += 3) {
    const glm::vec3 a = ring.positions[ring.indices[i]];
    const glm::vec3 face =
        glm::cross(ring.positions[ring.indices[i + 1]] - a, ring.positions[ring.indices[i + 2]] - a);
    // Slivers have no dependable direction and are skipped, as in ExpectFacesOutwards.
    if (glm::length(face) > 1e-7f) {
      ASSERT_GT(glm::dot(face, ring.normals[ring.indices[i]]), 0.0f);
    }
  }
  // The ring's radius of 1 plus the tube's 0.2 reaches about z = 1.2, and the half turn ends back
  // at z = 0, so nothing should extend below it.
  EXPECT_GT(ring.ComputeBounds().max.z, 1.1f);  // half a ring from +X through +Z
  EXPECT_LT(ring.ComputeBounds().min.z, 0.01f);
}

TEST(MeshBuilder, MergeJoinsPartsWhereTheirMatricesPutThem) {
  const Mesh box = MeshBuilder::Box({1.0f, 1.0f, 1.0f}, kRed);
  // A part holds a pointer to its mesh, not a copy, so the box must stay alive until Merge
  // returns.
  const MeshPart parts[] = {{&box, glm::mat4(1.0f)},
                            {&box, glm::translate(glm::mat4(1.0f), {5.0f, 0.0f, 0.0f})}};
  const std::optional<Mesh> merged = MeshBuilder::Merge(parts);
  ASSERT_TRUE(merged);
  EXPECT_TRUE(merged->IsValid());
  EXPECT_EQ(merged->VertexCount(), box.VertexCount() * 2);
  EXPECT_EQ(merged->TriangleCount(), box.TriangleCount() * 2);
  // The second box is centred at x = 5 and reaches half its width further, to 5.5.
  EXPECT_NEAR(merged->ComputeBounds().max.x, 5.5f, 1e-5f);
  // The second copy's indices name its own vertices, not the first copy's.
  EXPECT_EQ(merged->indices[box.indices.size()], box.indices[0] + box.VertexCount());
}

TEST(MeshBuilder, MergeRefusesMoreVerticesThanTheLimitAndMissingParts) {
  const Mesh box = MeshBuilder::Box({1.0f, 1.0f, 1.0f}, kRed);
  const MeshPart parts[] = {{&box, glm::mat4(1.0f)}, {&box, glm::mat4(1.0f)}};
  // The limit is inclusive: two boxes of 24 vertices make 48, which passes at 48 and is refused at
  // 47.
  EXPECT_TRUE(MeshBuilder::Merge(parts, box.VertexCount() * 2));

  support::ExpectLog::Error("48 vertices, more than the limit of 47");
  EXPECT_FALSE(MeshBuilder::Merge(parts, box.VertexCount() * 2 - 1));

  support::ExpectLog::Error("part 1 has no mesh");
  // A null mesh makes the whole merge fail instead of being left out, and the message names the
  // part by its zero-based position.
  const MeshPart broken[] = {{&box, glm::mat4(1.0f)}, {nullptr, glm::mat4(1.0f)}};
  EXPECT_FALSE(MeshBuilder::Merge(broken));
}

TEST(MeshBuilder, AppendKeepsSubmeshesApart) {
  Mesh model = MeshBuilder::Box({1.0f, 1.0f, 1.0f}, kRed);
  Mesh trim = MeshBuilder::Sphere(0.5f, kRed);
  // Only the sphere is given a submesh here, yet two are expected after Append: the box's own
  // indices keep the first range, and the sphere's range is shifted to start where the box's
  // indices end.
  trim.submeshes.push_back({0, static_cast<std::uint32_t>(trim.indices.size())});
  const std::size_t boxIndices = model.indices.size();
  model.Append(trim, glm::mat4(1.0f));
  ASSERT_EQ(model.submeshes.size(), 2u);
  EXPECT_EQ(model.submeshes[0].firstIndex, 0u);
  EXPECT_EQ(model.submeshes[0].indexCount, boxIndices);
  EXPECT_EQ(model.submeshes[1].firstIndex, boxIndices);
  EXPECT_TRUE(model.IsValid());
}

TEST(MeshBuilder, SixteenBitIndicesFitUpTo65535Vertices) {
  Mesh mesh;
  // Only positions are filled, as the answer depends on the vertex count. With 65535 vertices the
  // highest index is 65534, so the value 65535 itself is never needed as an index.
  mesh.positions.resize(65535);
  EXPECT_TRUE(FitsSixteenBitIndices(mesh));
  mesh.positions.resize(65536);
  EXPECT_FALSE(FitsSixteenBitIndices(mesh));
}

TEST(Mesh, IsValidCatchesMismatchedAttributesAndStrayIndices) {
  Mesh mesh = MeshBuilder::Box({1.0f, 1.0f, 1.0f}, kRed);
  ASSERT_TRUE(mesh.IsValid());
  // Each fault is made on a fresh copy of a valid mesh, so a failure can be traced to that one
  // change.
  Mesh stray = mesh;
  // Indices count from zero, so the vertex count is the first value out of range.
  stray.indices.back() = static_cast<std::uint32_t>(stray.VertexCount());
  EXPECT_FALSE(stray.IsValid());
  Mesh missing = mesh;
  missing.uvs.pop_back();
  EXPECT_FALSE(missing.IsValid());
  Mesh overlong = mesh;
  // The range is one triangle longer than the index list.
  overlong.submeshes.push_back({0, static_cast<std::uint32_t>(mesh.indices.size() + 3)});
  EXPECT_FALSE(overlong.IsValid());
}

}  // namespace
}  // namespace engine
