/*
 * Generates primitive meshes centred on the origin and joins finished meshes into one. Round
 * shapes share a grid stitcher: a lathe wraps a bottom-to-top profile around Y, the torus feeds
 * the grid directly, and flat discs close cylinders and cones. The rounded box stitches its own
 * faces. Placement comes last, through Mesh::Append, so shapes are built without regard to the
 * caller's matrix. Merging counts first and copies only once the totals fit.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/scalar_constants.hpp>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace engine {

namespace {

constexpr float kPi = glm::pi<float>();

// Appending into an empty mesh transforms normals and corrects mirrored winding along with the
// positions; an exact identity skips that work.
Mesh Placed(Mesh mesh, const glm::mat4& matrix) {
  if (matrix == glm::mat4(1.0f)) return mesh;
  Mesh placed;
  placed.Append(mesh, matrix);
  return placed;
}

// Adds a grid of (columns+1) x (rows+1) vertices produced by `vertex(u, v)` for u, v in 0..1
// and stitches it into quads, wound so that the face looks along the vertex normals.
template <typename VertexFn>
void AddGrid(Mesh& mesh, int columns, int rows, VertexFn vertex) {
  // Both counts must be at least 1, since u and v divide by them, and `vertex` must add exactly
  // one vertex per call or the index arithmetic goes astray.
  const auto base = static_cast<std::uint32_t>(mesh.VertexCount());
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= columns; ++c) {
      vertex(static_cast<float>(c) / static_cast<float>(columns),
             static_cast<float>(r) / static_cast<float>(rows));
    }
  }
  const auto stride = static_cast<std::uint32_t>(columns + 1);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const std::uint32_t a = base + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
      const std::uint32_t b = a + 1;
      const std::uint32_t d = a + stride;
      const std::uint32_t e = d + 1;
      // The face looks along (v direction) x (u direction): with u on +X and v on +Z, as in Plane,
      // that is +Y. Swapping a caller's axes turns its surface inside out.
      mesh.AddTriangle(a, d, b);
      mesh.AddTriangle(b, d, e);
    }
  }
}

// A flat disc facing `up` (+1 or -1 on Y) at height y.
void AddCap(Mesh& mesh, float radius, float y, float up, int segments, glm::vec4 colour) {
  const glm::vec3 normal{0.0f, up, 0.0f};
  const std::uint32_t centre = mesh.AddVertex({0.0f, y, 0.0f}, normal, colour, {0.5f, 0.5f});
  const auto first = static_cast<std::uint32_t>(mesh.VertexCount());
  // The rim has its own vertices, so the cap's flat normal leaves a hard edge. The last repeats
  // the first position, which spares the index loop a wrap-around.
  for (int i = 0; i <= segments; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const float x = std::cos(a);
    const float z = std::sin(a);
    mesh.AddVertex({x * radius, y, z * radius}, normal, colour, {0.5f + 0.5f * x, 0.5f + 0.5f * z});
  }
  for (int i = 0; i < segments; ++i) {
    const std::uint32_t a = first + static_cast<std::uint32_t>(i);
    // Angles turn from +X towards +Z, clockwise seen from above, so the upward cap takes its rim
    // corners in reverse.
    if (up > 0.0f) {
      mesh.AddTriangle(centre, a + 1, a);
    } else {
      mesh.AddTriangle(centre, a, a + 1);
    }
  }
}

// A surface of revolution around Y through the profile points (radius, y) with their normals
// in the (radius, y) plane, from bottom to top.
void AddLathe(Mesh& mesh, const std::vector<glm::vec2>& profile, const std::vector<glm::vec2>& profileNormals,
              int segments, glm::vec4 colour) {
  const int rows = static_cast<int>(profile.size()) - 1;
  AddGrid(mesh, segments, rows, [&](float u, float v) {
    // v came from row / rows, so rounding recovers the row even when the float product lands just
    // under a whole number; truncating could pick the profile point below.
    const auto row = SaturatingCast<std::size_t>(std::round(v * static_cast<float>(rows)));
    const float a = 2.0f * kPi * u;
    const float x = std::cos(a);
    const float z = std::sin(a);
    const glm::vec2 p = profile[row];
    const glm::vec2 n = profileNormals[row];
    mesh.AddVertex({x * p.x, p.y, z * p.x}, glm::normalize(glm::vec3(x * n.x, n.y, z * n.x)), colour, {u, v});
  });
}

}  // namespace

Mesh MeshBuilder::Box(glm::vec3 size, glm::vec4 colour, const glm::mat4& matrix) {
  // Zero segments leaves two coordinates per axis, so this makes 4 vertices on each of 6 faces, 24
  // in total, with hard edges.
  return RoundedBox(size, 0.0f, colour, matrix, 0);
}

Mesh MeshBuilder::RoundedBox(glm::vec3 size, float radius, glm::vec4 colour, const glm::mat4& matrix,
                             int segments) {
  const glm::vec3 half = glm::abs(size) * 0.5f;
  radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  if (radius <= 0.0f) segments = 0;
  segments = std::clamp(segments, 0, 16);
  const glm::vec3 inner = half - glm::vec3(radius);

  // One coordinate list per face axis: the bevel's angles spread evenly over the arc, then the
  // flat middle. Each point on the cube's face is then pulled onto the rounded surface.
  std::vector<float> steps[3];
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<float>& list = steps[axis];
    if (segments == 0) {
      list = {-half[axis], half[axis]};
      continue;
    }
    for (int k = 0; k <= segments; ++k) {
      // Normalising p - core later turns an offset of radius * tan(angle) back into that angle, so
      // the bevel steps are even. The arc stops at 45 degrees, where the neighbouring face takes
      // over. With half 3, radius 1 and one segment the list is -3, -2, 2, 3.
      const float angle = 0.25f * kPi * (1.0f - static_cast<float>(k) / static_cast<float>(segments));
      list.push_back(-inner[axis] - radius * std::tan(angle));
    }
    for (int k = segments; k >= 0; --k) list.push_back(-list[static_cast<std::size_t>(k)]);
  }

  Mesh mesh;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      // (u, v, normal) form a right-handed frame so the grid faces outwards.
      const int uAxis = (axis + 1) % 3;
      const int vAxis = (axis + 2) % 3;
      const std::vector<float>& us = steps[uAxis];
      const std::vector<float>& vs = steps[vAxis];
      const int columns = static_cast<int>(us.size()) - 1;
      const int rows = static_cast<int>(vs.size()) - 1;
      const auto base = static_cast<std::uint32_t>(mesh.VertexCount());
      for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
          glm::vec3 p{0.0f};
          p[axis] = sign * half[axis];
          // Mirroring U on the negative face flips the frame with the normal, so the same triangle
          // order below faces outwards on both sides.
          p[uAxis] = us[static_cast<std::size_t>(c)] * (sign > 0.0f ? 1.0f : -1.0f);
          p[vAxis] = vs[static_cast<std::size_t>(r)];
          glm::vec3 normal{0.0f};
          normal[axis] = sign;
          glm::vec3 position = p;
          if (radius > 0.0f) {
            // The nearest point of the inner box is the centre of the rounding: over the flat
            // middle the normal is the face's own, and towards edges and corners it leans out.
            const glm::vec3 core = glm::clamp(p, -inner, inner);
            normal = glm::normalize(p - core);
            position = core + normal * radius;
          }
          // Coordinates come from the flat point p, not the rounded position, so they reach 0 and
          // 1 at the face's border.
          glm::vec2 uv{(p[uAxis] / (2.0f * half[uAxis])) + 0.5f, (p[vAxis] / (2.0f * half[vAxis])) + 0.5f};
          // The top reads like a plane: U along +X and V towards +Z, so fills rise from its front edge.
          if (axis == 1) uv = {p.x / (2.0f * half.x) + 0.5f, p.z / (2.0f * half.z) + 0.5f};
          mesh.AddVertex(position, normal, colour, uv);
        }
      }
      const auto stride = static_cast<std::uint32_t>(columns + 1);
      for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
          const std::uint32_t a =
              base + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
          mesh.AddTriangle(a, a + 1, a + stride + 1);
          mesh.AddTriangle(a, a + stride + 1, a + stride);
        }
      }
    }
  }
  return Placed(std::move(mesh), matrix);
}

Mesh MeshBuilder::Cylinder(float radius, float height, glm::vec4 colour, const glm::mat4& matrix,
                           int segments) {
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  Mesh mesh;
  // The wall shares no vertices with the caps. With 16 segments it has 34 and each cap 18, 70 in
  // total.
  AddLathe(mesh, {{radius, -h}, {radius, h}}, {{1.0f, 0.0f}, {1.0f, 0.0f}}, segments, colour);
  AddCap(mesh, radius, h, 1.0f, segments, colour);
  AddCap(mesh, radius, -h, -1.0f, segments, colour);
  return Placed(std::move(mesh), matrix);
}

Mesh MeshBuilder::Cone(float radius, float height, glm::vec4 colour, const glm::mat4& matrix, int segments) {
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  // The side runs along (-radius, height) in the profile plane, and (height, radius) is
  // perpendicular to it: radius 3 and height 4 give (0.8, 0.6).
  const glm::vec2 slope = glm::normalize(glm::vec2(height, radius));
  Mesh mesh;
  AddLathe(mesh, {{radius, -h}, {0.0f, h}}, {slope, slope}, segments, colour);
  AddCap(mesh, radius, -h, -1.0f, segments, colour);
  return Placed(std::move(mesh), matrix);
}

Mesh MeshBuilder::Sphere(float radius, glm::vec4 colour, const glm::mat4& matrix, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  std::vector<glm::vec2> profile;
  std::vector<glm::vec2> normals;
  for (int i = 0; i <= rings; ++i) {
    // Latitude climbs from -90 to +90 degrees because AddLathe's winding expects the profile
    // bottom to top; two rings, the minimum, give the poles and the equator.
    const float a = -0.5f * kPi + kPi * static_cast<float>(i) / static_cast<float>(rings);
    const glm::vec2 n{std::cos(a), std::sin(a)};
    profile.push_back(n * radius);
    // The cosine at a pole can round to slightly below zero; the floor keeps the normal's
    // horizontal part pointing outwards.
    normals.push_back(glm::vec2(std::max(n.x, 1e-4f), n.y));
  }
  Mesh mesh;
  AddLathe(mesh, profile, normals, segments, colour);
  return Placed(std::move(mesh), matrix);
}

Mesh MeshBuilder::Capsule(float radius, float height, glm::vec4 colour, const glm::mat4& matrix, int segments,
                          int capRings) {
  segments = std::max(segments, 3);
  capRings = std::max(capRings, 1);
  radius = std::clamp(radius, 0.0f, std::abs(height) * 0.5f);
  // Half the length of the straight wall, kept from going negative by the clamp. Radius 0.5 and
  // height 2 leave 0.5, so the caps span y -1 to -0.5 and 0.5 to 1, and the lathe joins their
  // equators into the wall.
  const float straight = std::abs(height) * 0.5f - radius;
  std::vector<glm::vec2> profile;
  std::vector<glm::vec2> normals;
  for (int half = 0; half < 2; ++half) {
    const float centre = half == 0 ? -straight : straight;
    for (int i = 0; i <= capRings; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(capRings);
      const float a = half == 0 ? -0.5f * kPi + 0.5f * kPi * t : 0.5f * kPi * t;
      const glm::vec2 n{std::cos(a), std::sin(a)};
      profile.push_back({n.x * radius, centre + n.y * radius});
      normals.push_back(glm::vec2(std::max(n.x, 1e-4f), n.y));
    }
  }
  Mesh mesh;
  AddLathe(mesh, profile, normals, segments, colour);
  return Placed(std::move(mesh), matrix);
}

Mesh MeshBuilder::Plane(glm::vec2 size, glm::vec4 colour, const glm::mat4& matrix) {
  Mesh mesh;
  const glm::vec2 h = size * 0.5f;
  AddGrid(mesh, 1, 1, [&](float u, float v) {
    mesh.AddVertex({-h.x + size.x * u, 0.0f, -h.y + size.y * v}, {0.0f, 1.0f, 0.0f}, colour, {u, v});
  });
  return Placed(std::move(mesh), matrix);
}

Mesh MeshBuilder::TorusSegment(float ringRadius, float tubeRadius, float sweepRadians, glm::vec4 colour,
                               const glm::mat4& matrix, int segments, int tubeSegments) {
  segments = std::max(segments, 1);
  tubeSegments = std::max(tubeSegments, 3);
  Mesh mesh;
  // U follows the sweep and V goes round the tube, which faces the grid outwards for a positive
  // sweep. No end caps are added, so a partial ring stays open.
  AddGrid(mesh, segments, tubeSegments, [&](float u, float v) {
    const float a = sweepRadians * u;
    const float b = 2.0f * kPi * v;
    const glm::vec3 ringDir{std::cos(a), 0.0f, std::sin(a)};
    const glm::vec3 normal = ringDir * std::cos(b) + glm::vec3(0.0f, std::sin(b), 0.0f);
    mesh.AddVertex(ringDir * ringRadius + normal * tubeRadius, normal, colour, {u, v});
  });
  return Placed(std::move(mesh), matrix);
}

std::optional<Mesh> MeshBuilder::Merge(std::span<const MeshPart> parts, std::uint64_t maxVertices) {
  // Totals are 64-bit so that summing many parts does not wrap at 32 bits before the check.
  // Nothing is copied until the whole list has passed; an empty list passes and yields an empty
  // mesh.
  maxVertices = std::min(maxVertices, Mesh::kMaxVertices);
  std::uint64_t vertices = 0;
  std::uint64_t indices = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].mesh == nullptr) {
      Log::Error("[MeshBuilder] Merge refused: part {} has no mesh", i);
      return std::nullopt;
    }
    vertices += parts[i].mesh->VertexCount();
    indices += parts[i].mesh->indices.size();
  }
  if (vertices > maxVertices || indices > Mesh::kMaxVertices) {
    Log::Error("[MeshBuilder] Merge refused: {} parts hold {} vertices, more than the limit of {}",
               parts.size(), vertices, maxVertices);
    return std::nullopt;
  }
  Mesh merged;
  merged.positions.reserve(vertices);
  merged.normals.reserve(vertices);
  merged.colours.reserve(vertices);
  merged.uvs.reserve(vertices);
  merged.indices.reserve(indices);
  for (const MeshPart& part : parts) merged.Append(*part.mesh, part.matrix);
  return merged;
}

}  // namespace engine
