#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/StripedTexture.h"
#include "engine/scene/Component.h"

namespace engine {

/// Draws a model at its object's place, tinted, optionally see-through, with a fill for pads
/// whose colour grows as they are paid.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<Model> model;
  Color tint{1, 1, 1, 1};
  bool castShadows = true;
  bool transparent = false;
  bool lit = true;
  float fill = 1;
  Color fillColour{1, 1, 1, 1};
  float emissive = 0;
  /// The surface's pattern; none draws the model's colours plain.
  std::shared_ptr<StripedTexture> texture;
  /// Shifts the surface's texture coordinates (a running belt).
  Vec2 textureOffset{0, 0};

  void SetAlpha(float alpha) { tint.a = alpha; }
  /// The material this renderer draws with, but for the texture, which the render system makes.
  Material SurfaceMaterial() const;
  void SetFill(float amount) { fill = amount; }

  static void Describe(Schema<MeshRenderer>& renderer);
};

/// Draws a mesh made at run time (merged walls, generated shapes), one material per submesh.
/// Change `mesh` and call `MarkChanged` to have the renderer take the new shape.
class SubmeshRenderer : public Component {
 public:
  Mesh mesh;
  std::vector<Material> materials;

  void MarkChanged() { ++revision_; }
  uint64_t revision() const { return revision_; }

  static void Describe(Schema<SubmeshRenderer>& renderer) { renderer.Base<Component>(); }

 private:
  uint64_t revision_ = 1;
};

/// A text label that floats at its object's place in the world: prices over pads, names and
/// icons over heads. Drawn at a fixed size on screen.
class WorldText : public Component {
 public:
  std::string text;
  float fontSize = 48;
  Color colour{1, 1, 1, 1};
  Color outlineColour{0.2f, 0.15f, 0.1f, 1};
  float outlineWidth = 4;
  /// A rounded plate behind the text; transparent for none.
  Color plateColour{0, 0, 0, 0};
  Vec3 offset{0, 0, 0};

  void SetText(std::string newText) { text = std::move(newText); }

  static void Describe(Schema<WorldText>& label);
};

/// The sun and the soft light of the sky: direction from the object's forward.
class SceneLight : public Component {
 public:
  Color colour{1, 0.95f, 0.85f, 1};
  float intensity = 1;
  bool castsShadows = true;
  float shadowStrength = 0.6f;
  Color sky{0.6f, 0.65f, 0.75f, 1};
  Color ground{0.4f, 0.35f, 0.3f, 1};
  float ambientIntensity = 0.55f;
  Color background{0.55f, 0.75f, 0.9f, 1};

  static void Describe(Schema<SceneLight>& light);
};

}  // namespace engine
