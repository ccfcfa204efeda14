/*
 * Stands in for a drawing renderer by keeping a few facts about each resource: bounds and counts
 * for a mesh, width and height for a texture. Create calls hand out ids from the handle tables,
 * and later calls look those ids up and log an error when one is not found. Draw also remembers
 * the clear colour, which ReadPixels uses to fill its picture.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/render/Colour.h"

namespace engine {

NullRenderer::NullRenderer(glm::ivec2 outputSize) : outputSize_(outputSize) {}

MeshHandle NullRenderer::CreateMesh(const Mesh& mesh) {
  if (!mesh.IsValid()) {
    Log::Error("[NullRenderer] CreateMesh refused a mesh whose attributes or indices do not match");
    // The default handle has id 0, meaning no mesh, so a caller can test the result as a bool.
    return {};
  }
  return {meshes_.Add({mesh.ComputeBounds(), mesh.TriangleCount(), mesh.submeshes.size()})};
}

bool NullRenderer::UpdateMesh(MeshHandle handle, const Mesh& mesh) {
  MeshInfo* info = meshes_.Find(handle.id);
  if (info == nullptr) {
    Log::Error("[NullRenderer] UpdateMesh: mesh {} does not exist", handle.id);
    return false;
  }
  // Both checks come before the assignment, so a refused update leaves the stored facts as they
  // were.
  if (!mesh.IsValid()) {
    Log::Error("[NullRenderer] UpdateMesh refused an invalid mesh for mesh {}", handle.id);
    return false;
  }
  *info = {mesh.ComputeBounds(), mesh.TriangleCount(), mesh.submeshes.size()};
  return true;
}

void NullRenderer::ReleaseMesh(MeshHandle handle) {
  if (!meshes_.Remove(handle.id)) Log::Error("[NullRenderer] ReleaseMesh: mesh {} does not exist", handle.id);
}

TextureHandle NullRenderer::CreateTexture(const Image& image) {
  // Pixels take four bytes each, so a 2x3 image must hold exactly 24. Casting the width first
  // keeps the product in size_t instead of int.
  if (image.Empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    Log::Error("[NullRenderer] CreateTexture refused an image of {}x{} with {} bytes", image.width,
               image.height, image.rgba.size());
    return {};
  }
  return {textures_.Add({image.width, image.height})};
}

bool NullRenderer::UpdateTexture(TextureHandle handle, const Image& image) {
  glm::ivec2* size = textures_.Find(handle.id);
  if (size == nullptr) {
    Log::Error("[NullRenderer] UpdateTexture: texture {} does not exist", handle.id);
    return false;
  }
  *size = {image.width, image.height};
  return true;
}

void NullRenderer::ReleaseTexture(TextureHandle handle) {
  if (!textures_.Remove(handle.id))
    Log::Error("[NullRenderer] ReleaseTexture: texture {} does not exist", handle.id);
}

void NullRenderer::Draw(const RenderFrame& frame) {
  stats_ = {};
  lastClear_ = frame.clearColour;
  for (const MeshDraw& draw : frame.meshes) {
    // Counted before the checks, so skipped draws are included here, while `drawCalls` counts just
    // those that pass them.
    ++stats_.meshDraws;
    const MeshInfo* info = meshes_.Find(draw.mesh.id);
    if (info == nullptr) {
      Log::Error("[NullRenderer] Draw: mesh {} does not exist; draw skipped", draw.mesh.id);
      continue;
    }
    // A negative index means the whole mesh and is accepted. A mesh without submeshes counts as
    // having one, so index 0 passes and index 1 is refused.
    if (draw.submesh >= 0 &&
        static_cast<std::size_t>(draw.submesh) >= std::max<std::size_t>(info->submeshes, 1)) {
      Log::Error("[NullRenderer] Draw: mesh {} has no submesh {}; draw skipped", draw.mesh.id, draw.submesh);
      continue;
    }
    if ((draw.layers & frame.layerMask) == 0) continue;
    ++stats_.drawCalls;
    stats_.triangles += info->triangles;
  }
}

Image NullRenderer::ReadPixels() {
  const glm::vec4 srgb = Colour::ToSrgb(lastClear_);
  const auto channel = [](float c) {
    // Clamping comes first, then scaling: 0.5 gives 127.5 + 0.5 = 128.
    return SaturatingCast<std::uint8_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  return Image(outputSize_.x, outputSize_.y, {channel(srgb.r), channel(srgb.g), channel(srgb.b), 255});
}

bool NullRenderer::SavePng(const std::string& path) {
  Log::Warning("[NullRenderer] Cannot save {}: this renderer has no image encoder", path);
  return false;
}

}  // namespace engine
