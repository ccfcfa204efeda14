/*
 * Collects the scene's camera, light, meshes, labels and particles into one reused frame and
 * passes it to the renderer. Draw calls Build, which refills `frame_` and lets the two callbacks
 * add to it last. Handles for models and patterns are cached by asset address, while meshes owned
 * by components are cached by component handle together with the revision last uploaded.
 * SetRenderer gives cached resources back before switching, because a handle has meaning only to
 * the renderer that made it.
 */
#include "engine/render/RenderSystem.h"

#include "engine/camera/SceneCamera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/World.h"

namespace engine {

// Resources are released through the stored pointer, so the renderer must outlive this system
// unless SetRenderer(nullptr) was called first.
RenderSystem::~RenderSystem() { SetRenderer(nullptr); }

void RenderSystem::SetRenderer(IRenderer* renderer) {
  if (renderer_ != nullptr) {
    for (auto& [model, mesh] : meshes_) renderer_->ReleaseMesh(mesh);
    for (auto& [pattern, texture] : textures_) {
      // A texture that could not be created is cached with id 0 and has nothing to release.
      if (texture) renderer_->ReleaseTexture(texture);
    }
    for (auto& [owner, made] : runtimeMeshes_) {
      // Revision 0 marks an entry for which no mesh has been created yet.
      if (made.revision != 0) renderer_->ReleaseMesh(made.handle);
    }
  }
  // The caches are cleared even when there was no renderer, since they may hold empty handles from
  // that time. If those stayed, the new renderer would never be asked to make the resources.
  meshes_.clear();
  textures_.clear();
  runtimeMeshes_.clear();
  renderer_ = renderer;
}

// The model is built once and its handle kept, even an empty one, so a failed creation is not
// retried each frame. Later changes to the model's parts do not show until SetRenderer clears the
// cache.
MeshHandle RenderSystem::MeshOf(const Model& model) {
  if (auto it = meshes_.find(&model); it != meshes_.end()) return it->second;
  MeshHandle handle;
  if (renderer_ != nullptr) handle = renderer_->CreateMesh(model.Build());
  meshes_.emplace(&model, handle);
  return handle;
}

TextureHandle RenderSystem::TextureOf(const StripedTexture& pattern) {
  if (auto it = textures_.find(&pattern); it != textures_.end()) return it->second;
  TextureHandle handle;
  if (renderer_ != nullptr) handle = renderer_->CreateTexture(pattern.Build());
  textures_.emplace(&pattern, handle);
  return handle;
}

const RenderFrame& RenderSystem::Build() {
  frame_.Clear();
  // Clear leaves the camera and light alone, so when the scene has no main camera or no light the
  // values from the previous frame stay in use.
  if (SceneCamera* camera = SceneCamera::Main(world_)) {
    frame_.camera = camera->View();
    frame_.layerMask = camera->cullingMask;
  }
  if (SceneLight* sun = world_.FindFirst<SceneLight>()) {
    frame_.sun.direction = sun->transform().forward();
    frame_.sun.colour = Vec3(sun->colour);
    frame_.sun.intensity = sun->intensity;
    frame_.sun.castsShadows = sun->castsShadows;
    frame_.sun.shadowStrength = sun->shadowStrength;
    frame_.sun.shadowCentre = frame_.camera.target;
    frame_.ambient.sky = Vec3(sun->sky);
    frame_.ambient.ground = Vec3(sun->ground);
    frame_.ambient.intensity = sun->ambientIntensity;
    frame_.clearColour = sun->background;
  }
  // The shadow follows what the camera looks at on the ground.
  Vec3 look = frame_.camera.target - frame_.camera.position;
  // Finds where the view ray meets the plane y = 0. A camera at height 10 with its target at
  // height 2 has look.y = -8 and t = 10 / 8 = 1.25, a point a quarter of the way beyond the
  // target. A nearly level view would divide by almost zero, and a negative t puts the ground
  // behind the camera; both keep the centre already set.
  if (std::fabs(look.y) > 1e-4f) {
    float t = -frame_.camera.position.y / look.y;
    if (t > 0) frame_.sun.shadowCentre = frame_.camera.position + look * t;
  }
  world_.FindAll(meshRenderers_);
  for (MeshRenderer* renderer : meshRenderers_) {
    if (!renderer->enabled() || !renderer->model) continue;
    MeshDraw draw;
    draw.mesh = MeshOf(*renderer->model);
    draw.model = renderer->transform().localToWorld();
    // The layer number becomes a single bit, so layer 3 gives 8. Masking with 31 keeps the shift
    // below the width of the type, where it is defined; layer 33 therefore shares the bit of layer
    // 1.
    draw.layers = 1u << (static_cast<unsigned>(renderer->object().layer) & 31u);
    draw.material = renderer->SurfaceMaterial();
    if (renderer->texture) draw.material.texture = TextureOf(*renderer->texture);
    frame_.meshes.push_back(draw);
  }
  world_.FindAll(submeshRenderers_);
  for (SubmeshRenderer* renderer : submeshRenderers_) {
    if (!renderer->enabled() || renderer->mesh.VertexCount() == 0) continue;
    // The first lookup inserts an entry with revision 0, which the next step reads as not yet
    // created.
    auto& made = runtimeMeshes_[Handle<Component>(renderer)];
    // Uploads happen only when the component's revision differs from the last one sent. Because 0
    // means never created, a component must report a nonzero revision before its mesh is made.
    if (made.revision != renderer->revision() && renderer_ != nullptr) {
      if (made.revision == 0) {
        made.handle = renderer_->CreateMesh(renderer->mesh);
      } else {
        renderer_->UpdateMesh(made.handle, renderer->mesh);
      }
      made.revision = renderer->revision();
    }
    // A mesh without submeshes still gets one draw, with submesh -1 for the whole mesh.
    size_t parts = std::max<size_t>(1, renderer->mesh.submeshes.size());
    for (size_t i = 0; i < parts; ++i) {
      MeshDraw draw;
      draw.mesh = made.handle;
      draw.model = renderer->transform().localToWorld();
      draw.layers = 1u << (static_cast<unsigned>(renderer->object().layer) & 31u);
      // The last material serves any submeshes beyond the list: two materials on four submeshes
      // are used as 0, 1, 1, 1. An empty list leaves the default material.
      if (!renderer->materials.empty())
        draw.material = renderer->materials[std::min(i, renderer->materials.size() - 1)];
      draw.submesh = renderer->mesh.submeshes.empty() ? -1 : static_cast<int>(i);
      frame_.meshes.push_back(draw);
    }
  }
  // Meshes of renderers that are gone are given back.
  for (auto it = runtimeMeshes_.begin(); it != runtimeMeshes_.end();) {
    // Only entries whose component has died are dropped, so a disabled renderer keeps its mesh and
    // needs no new upload when enabled again unchanged.
    if (it->first.IsAlive()) {
      ++it;
      continue;
    }
    if (renderer_ != nullptr && it->second.revision != 0) renderer_->ReleaseMesh(it->second.handle);
    it = runtimeMeshes_.erase(it);
  }
  world_.FindAll(texts_);
  for (WorldText* text : texts_) {
    if (!text->enabled() || text->text.empty()) continue;
    WorldLabel label;
    label.position = text->transform().position() + text->offset;
    label.run = TextRun::Plain(text->text, text->fontSize, text->colour);
    label.run.outlineColour = text->outlineColour;
    label.run.outlineWidth = text->outlineWidth;
    label.run.horizontal = TextAlign::Centre;
    label.run.vertical = TextAlign::Centre;
    label.plateColour = text->plateColour;
    frame_.labels.push_back(std::move(label));
  }
  if (const auto* particles = world_.FindSystem<ParticleSystem>()) particles->AppendTo(frame_.particles);
  // The callbacks run after the scene has been gathered, and `decorate` comes last so it sees the
  // interface too. Each is tested first because calling an empty std::function throws.
  if (buildInterface) buildInterface(frame_.ui);
  if (decorate) decorate(frame_);
  return frame_;
}

void RenderSystem::Draw() {
  Build();
  if (renderer_ != nullptr) renderer_->Draw(frame_);
}

// --- Components ------------------------------------------------------------------------------

Material MeshRenderer::SurfaceMaterial() const {
  // The texture stays unset here, since its handle comes from the render system's cache; Build
  // fills it in.
  Material material;
  material.baseColour = tint;
  material.castsShadow = castShadows;
  // A tint alpha below 1 turns transparency on by itself, so a fade needs no separate flag.
  material.transparent = transparent || tint.a < 1;
  material.lit = lit;
  material.fill = fill;
  material.fillColour = fillColour;
  material.emissive = emissive;
  material.uvOffset = textureOffset;
  return material;
}

void MeshRenderer::Describe(Schema<MeshRenderer>& renderer) {
  renderer.Base<Component>()
      .Field("model", &MeshRenderer::model, FieldUse::Required)
      .Field("tint", &MeshRenderer::tint)
      .Field("castShadows", &MeshRenderer::castShadows)
      .Field("transparent", &MeshRenderer::transparent)
      .Field("lit", &MeshRenderer::lit)
      .Field("fill", &MeshRenderer::fill)
      .Field("fillColour", &MeshRenderer::fillColour)
      .Field("emissive", &MeshRenderer::emissive)
      .Field("texture", &MeshRenderer::texture)
      .Field("textureOffset", &MeshRenderer::textureOffset)
      .Operation("SetAlpha", &MeshRenderer::SetAlpha)
      .Operation("SetFill", &MeshRenderer::SetFill);
}

void WorldText::Describe(Schema<WorldText>& label) {
  label.Base<Component>()
      .Field("text", &WorldText::text)
      .Field("fontSize", &WorldText::fontSize)
      .Field("colour", &WorldText::colour)
      .Field("outlineColour", &WorldText::outlineColour)
      .Field("outlineWidth", &WorldText::outlineWidth)
      .Field("plateColour", &WorldText::plateColour)
      .Field("offset", &WorldText::offset)
      .Operation("SetText", &WorldText::SetText);
}

void SceneLight::Describe(Schema<SceneLight>& light) {
  light.Base<Component>()
      .Field("colour", &SceneLight::colour)
      .Field("intensity", &SceneLight::intensity)
      .Field("castsShadows", &SceneLight::castsShadows)
      .Field("shadowStrength", &SceneLight::shadowStrength)
      .Field("sky", &SceneLight::sky)
      .Field("ground", &SceneLight::ground)
      .Field("ambientIntensity", &SceneLight::ambientIntensity)
      .Field("background", &SceneLight::background);
}

}  // namespace engine
