/*
 * Turns a model's list of simple shapes into one mesh. Describe registers the fields that content
 * may set, and Build walks the parts in order, works out a placement for each, asks MeshBuilder
 * for the shape and appends it to the result.
 */
#include "engine/render/Model.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

void ModelPart::Describe(Schema<ModelPart>& part) {
  // `matrix` is not registered, so it can be set only from code.
  part.Field("shape", &ModelPart::shape)
      .Field("size", &ModelPart::size)
      .Field("radius", &ModelPart::radius)
      .Field("colour", &ModelPart::colour)
      .Field("position", &ModelPart::position)
      .Field("rotation", &ModelPart::rotation)
      .Field("scale", &ModelPart::scale);
}

void Model::Describe(Schema<Model>& model) { model.Field("parts", &Model::parts); }

Mesh Model::Build() const {
  Mesh mesh;
  for (const auto& part : parts) {
    // Scale applies first, then rotation, then translation. Without rotation, a point at x = 1
    // with scale 3 and position 2 lands at 1 * 3 + 2 = 5.
    Mat4 matrix = glm::translate(Mat4(1), part.position) * glm::mat4_cast(QuatFromEuler(part.rotation)) *
                  glm::scale(Mat4(1), part.scale);
    if (part.matrix) matrix = *part.matrix;
    if (part.shape == "RoundedBox") {
      mesh.Append(MeshBuilder::RoundedBox(part.size, part.radius, part.colour), matrix);
    } else if (part.shape == "Box") {
      mesh.Append(MeshBuilder::Box(part.size, part.colour), matrix);
    } else if (part.shape == "Cylinder") {
      mesh.Append(MeshBuilder::Cylinder(part.radius, part.size.y, part.colour), matrix);
    } else if (part.shape == "Cone") {
      mesh.Append(MeshBuilder::Cone(part.radius, part.size.y, part.colour), matrix);
    } else if (part.shape == "Sphere") {
      mesh.Append(MeshBuilder::Sphere(part.radius, part.colour), matrix);
    } else if (part.shape == "Capsule") {
      mesh.Append(MeshBuilder::Capsule(part.radius, part.size.y, part.colour), matrix);
    } else if (part.shape == "Plane") {
      mesh.Append(MeshBuilder::Plane({part.size.x, part.size.z}, part.colour), matrix);
    } else {
      Log::Error("[Model] {}: unknown shape {}", path(), part.shape);
      // Parts already appended are dropped too, so a half-built model is not returned.
      return {};
    }
  }
  return mesh;
}

}  // namespace engine
