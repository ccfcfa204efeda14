/*
 * Draws a frame with OpenGL ES into an off-screen target and copies the result to the window. Draw
 * sorts the visible meshes into solid and transparent lists, fills the shadow map from the light's
 * view, then draws solid meshes, transparent meshes, sprites with particles, and the flat overlay,
 * in that order. Meshes drawn once may go into a shared pool batch, while repeated ones become
 * instanced calls fed from one instance buffer. The passes share GL state and the scratch lists,
 * so each relies on what the one before it left bound or set. Meshes and textures live in handle
 * tables, and a missing texture is replaced by a white pixel.
 */
#include "platform/gles/GlesRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/render/Colour.h"
#include "engine/render/HandleTable.h"
#include "platform/gles/GlesMeshPool.h"
#include "platform/gles/GlesOverlay.h"
#include "platform/gles/GlesProgram.h"
#include "platform/gles/GlesShaderSources.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TtfFonts.h"

namespace platform {

namespace {

constexpr int kShadowMapSize = 2048;
// On a driver that draws on the processor every pixel costs processor time, so it draws less:
// one sample per pixel, a smaller shadow map and one filtered shadow tap instead of sixteen.
constexpr int kSoftwareShadowMapSize = 1024;

/// Whether the driver draws on the processor rather than on a graphics chip, from its name.
bool DrawsInSoftware(const char* device) {
  // glGetString gives null when it fails; such a driver counts as hardware.
  if (device == nullptr) return false;
  std::string name(device);
  // The unsigned parameter matters: tolower is undefined for negative char values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* word : {"llvmpipe", "softpipe", "swrast", "software"}) {
    if (name.find(word) != std::string::npos) return true;
  }
  return false;
}
// A mat4 input takes four consecutive locations, here 4 to 7, straight after the mesh's own 0 to
// 3.
constexpr GLuint kModelAttribute = 4;
// Texture units: 0 a surface's texture, 1 the shadow map, 2 the mesh pool's slot table.
constexpr int kSlotUnit = 2;

// Upload describes this layout to GL field by field, so the two must change together.
struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec4 colour;
  glm::vec2 uv;
};

struct QuadVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 colour;
  // 0 for a sprite, 1 for a particle.
  float mode;
};

// Holds bare GL names and has no destructor, so copying one copies no GL object and dropping one
// frees nothing; Impl::Free does that. The bounds are in the mesh's own space.
struct GpuMesh {
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ibo = 0;
  std::uint32_t indexCount = 0;
  std::vector<engine::Submesh> submeshes;
  engine::Bounds bounds;
};

struct GpuTexture {
  GLuint id = 0;
  glm::ivec2 size{0};
};

// The six planes of a view volume, each as (normal, distance) with the normal pointing inwards.
struct Frustum {
  std::array<glm::vec4, 6> planes;

  // A point is inside when its clip x, y and z lie between -w and w. The condition x >= -w is
  // (row3 + row0) · p >= 0, and the other planes follow in the same way. glm indexes by column
  // first, so each row is gathered across the columns. The planes are not normalised, as only the
  // sign is used.
  explicit Frustum(const glm::mat4& m) {
    const glm::vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const glm::vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const glm::vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const glm::vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  }

  bool Overlaps(const engine::Bounds& box) const {
    for (const glm::vec4& plane : planes) {
      // Tests the corner that lies farthest along the inward normal: if even that is behind the
      // plane, the whole box is. For the plane x >= 0 and a box from x = -3 to -1, the corner at
      // -1 gives a negative result. A box near a corner of the volume may pass while being
      // outside, which costs a draw but loses nothing visible.
      const glm::vec3 n{plane};
      const glm::vec3 far{n.x >= 0.0f ? box.max.x : box.min.x, n.y >= 0.0f ? box.max.y : box.min.y,
                          n.z >= 0.0f ? box.max.z : box.min.z};
      if (glm::dot(n, far) + plane.w < 0.0f) return false;
    }
    return true;
  }
};

// What makes two draws drawable as one instanced call.
using BatchKey = std::tuple<std::uint32_t, int, std::uint32_t, int, std::array<float, 12>>;

// The key must hold whatever SetMaterial reads, because a batch is drawn with the material of its
// first member. The mesh id comes first, so sorting by key also puts the draws of one mesh side by
// side, as SplitForPool requires. A lit material that receives shadow has flags 1 + 8 = 9.
BatchKey KeyOf(const engine::MeshDraw& draw) {
  const engine::Material& m = draw.material;
  const int flags =
      (m.lit ? 1 : 0) | (m.transparent ? 2 : 0) | (m.doubleSided ? 4 : 0) | (m.receivesShadow ? 8 : 0);
  return {draw.mesh.id,
          draw.submesh,
          m.texture.id,
          flags,
          {m.baseColour.r, m.baseColour.g, m.baseColour.b, m.baseColour.a, m.fill, m.fillColour.r,
           m.fillColour.g, m.fillColour.b, m.fillColour.a, m.emissive, m.uvOffset.x, m.uvOffset.y}};
}

// Linear 0.5 becomes about 0.73. The clamp keeps negative input away from pow, which would return
// NaN.
glm::vec3 Encode(glm::vec3 linear) {
  return glm::pow(glm::clamp(linear, glm::vec3(0.0f), glm::vec3(1.0f)), glm::vec3(1.0f / 2.2f));
}

}  // namespace

struct GlesRenderer::Impl {
  SdlWindow& window;
  // Declared before the overlay, which keeps a reference to the fonts; members are destroyed in
  // reverse order, so the overlay goes first.
  std::unique_ptr<TtfFonts> fonts;
  std::unique_ptr<engine::LayoutTextMeasure> measure;
  std::unique_ptr<GlesOverlay> overlay;
  GlesProgram meshProgram;
  GlesProgram shadowProgram;
  GlesProgram quadProgram;
  engine::HandleTable<GpuMesh> meshes;
  // Keyed by the ids that `meshes` hands out, so a mesh must be added, changed and removed in
  // both.
  GlesMeshPool pool;
  engine::HandleTable<GpuTexture> textures;
  engine::RenderStats stats;

  // With 1, `sceneColour` stays 0 and the scene framebuffer draws straight into `resolveColour`.
  int samples = 1;
  bool software = false;
  int shadowMapSize = kShadowMapSize;
  /// Shadow taps along each side of the square that a lit pixel averages.
  int shadowTaps = 4;
  glm::ivec2 targetSize{0};
  GLuint sceneFbo = 0;
  GLuint sceneColour = 0;
  GLuint sceneDepth = 0;
  GLuint resolveFbo = 0;
  GLuint resolveColour = 0;
  GLuint shadowFbo = 0;
  GLuint shadowMap = 0;
  GLuint whiteTexture = 0;
  GLuint instanceVbo = 0;
  GLuint quadVao = 0;
  GLuint quadVbo = 0;

  // Per-frame scratch, kept to avoid reallocating.
  struct Visible {
    // Both pointers are borrowed, from the frame and from the mesh table, so the lists mean
    // something only during the Draw that filled them.
    const engine::MeshDraw* draw;
    const GpuMesh* mesh;
    float depth;
  };
  std::vector<Visible> opaque;
  std::vector<Visible> transparent;
  std::vector<Visible> casters;
  std::vector<Visible> rest;
  std::vector<glm::mat4> instances;
  std::vector<QuadVertex> quads;

  explicit Impl(SdlWindow& w) : window(w) {}

  ~Impl() {
    // Also runs after an Init that stopped half-way: GL ignores the name 0, so objects that were
    // never made do no harm. The GL context must still be current.
    meshes.ForEach([](std::uint32_t, GpuMesh& mesh) { Free(mesh); });
    textures.ForEach([](std::uint32_t, GpuTexture& texture) { glDeleteTextures(1, &texture.id); });
    FreeTargets();
    glDeleteFramebuffers(1, &shadowFbo);
    glDeleteTextures(1, &shadowMap);
    glDeleteTextures(1, &whiteTexture);
    glDeleteBuffers(1, &instanceVbo);
    glDeleteBuffers(1, &quadVbo);
    glDeleteVertexArrays(1, &quadVao);
  }

  static void Free(GpuMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ibo);
  }

  void FreeTargets() {
    glDeleteFramebuffers(1, &sceneFbo);
    glDeleteRenderbuffers(1, &sceneColour);
    glDeleteRenderbuffers(1, &sceneDepth);
    glDeleteFramebuffers(1, &resolveFbo);
    glDeleteRenderbuffers(1, &resolveColour);
    // Zeroed names make a second call harmless and tell EnsureTargets that there is nothing to
    // reuse.
    sceneFbo = sceneColour = sceneDepth = resolveFbo = resolveColour = 0;
  }

  bool EnsureTargets(glm::ivec2 size) {
    // A window without area still gets a 1x1 target, which also keeps later divisions by the size
    // defined.
    size = glm::max(size, glm::ivec2(1));
    if (size == targetSize && sceneFbo != 0) return true;
    FreeTargets();
    targetSize = size;
    glGenRenderbuffers(1, &resolveColour);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    // With one sample per pixel there is nothing to resolve: the scene is drawn straight into
    // the resolved picture, and a whole-screen copy a frame is saved.
    if (samples > 1) {
      glGenRenderbuffers(1, &sceneColour);
      glBindRenderbuffer(GL_RENDERBUFFER, sceneColour);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    }
    glGenRenderbuffers(1, &sceneDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
    // Colour and depth must have the same number of samples, or the framebuffer is incomplete.
    if (samples > 1) {
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    } else {
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);  // as the picture
    }
    glGenFramebuffers(1, &sceneFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              samples > 1 ? sceneColour : resolveColour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
    const bool sceneOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    glGenFramebuffers(1, &resolveFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColour);
    const bool resolveOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!sceneOk || !resolveOk) {
      engine::Log::Error("[GlesRenderer] Could not make {}x{} drawing targets with {} samples", size.x,
                         size.y, samples);
      return false;
    }
    return true;
  }

  bool Init(std::string& error) {
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples = std::clamp(maxSamples, 1, 4);
    // The driver check has to come before the shaders and the shadow map are made, because the tap
    // count is built into the mesh shader and the map size into the texture.
    software = DrawsInSoftware(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (software) {
      samples = 1;
      shadowMapSize = kSoftwareShadowMapSize;
      shadowTaps = 1;
    }
    if (!meshProgram.Build("mesh", GlesShaderSources::kMeshVertex,
                           GlesShaderSources::MeshFragment(shadowTaps).c_str(), error) ||
        !shadowProgram.Build("shadow", GlesShaderSources::kShadowVertex, GlesShaderSources::kShadowFragment,
                             error) ||
        !quadProgram.Build("sprite", GlesShaderSources::kQuadVertex, GlesShaderSources::kQuadFragment,
                           error)) {
      return false;
    }
    fonts = TtfFonts::Open(error);
    if (!fonts) return false;
    measure = std::make_unique<engine::LayoutTextMeasure>(*fonts);
    overlay = GlesOverlay::Create(*fonts, error);
    if (!overlay) return false;

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenTextures(1, &shadowMap);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowMapSize, shadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // With the compare mode set below, linear filtering blends the results of the depth
    // comparisons, which softens the shadow's edge. GL ES 3 treats a depth texture with linear
    // filtering but no compare mode as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment, so colour output and reading are switched off for this
    // framebuffer.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      error = "The shadow map cannot be drawn into on this device";
      return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // Must exist before the first Upload, which binds it while setting up a mesh's vertex array.
    glGenBuffers(1, &instanceVbo);
    glGenVertexArrays(1, &quadVao);
    glGenBuffers(1, &quadVbo);
    glBindVertexArray(quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, mode)));
    glBindVertexArray(0);
    return EnsureTargets(window.DrawableSize());
  }

  // Serves both new and changed meshes: the GL objects are made on the first call and refilled
  // later. The attribute arrays are read by one common index, so callers check IsValid first.
  bool Upload(GpuMesh& gpu, const engine::Mesh& mesh) {
    std::vector<MeshVertex> vertices(mesh.VertexCount());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      vertices[i] = {mesh.positions[i], mesh.normals[i], mesh.colours[i], mesh.uvs[i]};
    }
    if (gpu.vao == 0) {
      glGenVertexArrays(1, &gpu.vao);
      glGenBuffers(1, &gpu.vbo);
      glGenBuffers(1, &gpu.ibo);
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    // The index buffer binding is stored in the vertex array itself, so it must be made while that
    // array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    // The model matrix comes per instance from the shared instance buffer; its offset is set per batch.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    for (GLuint column = 0; column < 4; ++column) {
      glEnableVertexAttribArray(kModelAttribute + column);
      // A divisor of 1 moves on to the next matrix once per instance instead of once per vertex.
      glVertexAttribDivisor(kModelAttribute + column, 1);
    }
    // Unbound first of all so that a later index buffer binding cannot end up in this mesh's
    // vertex array.
    glBindVertexArray(0);
    gpu.indexCount = static_cast<std::uint32_t>(mesh.indices.size());
    gpu.submeshes = mesh.submeshes;
    gpu.bounds = mesh.ComputeBounds();
    return true;
  }

  // Makes instance 0 of the next call read matrix `firstInstance`, since core GL ES 3 has no draw
  // call with a base instance. A matrix is 64 bytes, so for instance 3 the columns start at 192,
  // 208, 224 and 240. The mesh's vertex array and `instanceVbo` must both be bound.
  static void PointInstances(std::size_t firstInstance) {
    const auto stride = static_cast<GLsizei>(sizeof(glm::mat4));
    for (GLuint column = 0; column < 4; ++column) {
      const std::size_t offset = firstInstance * sizeof(glm::mat4) + column * sizeof(glm::vec4);
      glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offset));
    }
  }

  void DrawRange(const GpuMesh& mesh, int submesh, GLsizei count) {
    std::uint32_t first = 0;
    std::uint32_t indexCount = mesh.indexCount;
    // A negative index means the whole mesh. Index 0 on a mesh without submeshes also keeps the
    // full range, and Draw lets that case through.
    if (submesh >= 0 && static_cast<std::size_t>(submesh) < mesh.submeshes.size()) {
      first = mesh.submeshes[static_cast<std::size_t>(submesh)].firstIndex;
      indexCount = mesh.submeshes[static_cast<std::size_t>(submesh)].indexCount;
    }
    glDrawElementsInstanced(
        GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(std::uint32_t)), count);
    ++stats.drawCalls;
    // 36 indices drawn for 10 instances count as 120 triangles.
    stats.triangles += static_cast<std::uint64_t>(indexCount / 3) * static_cast<std::uint64_t>(count);
  }

  // Matrix i belongs to `list[i]`, so a position in the list doubles as the first instance for
  // PointInstances. The list must not be reordered between this upload and its draws.
  void UploadInstances(const std::vector<Visible>& list) {
    instances.clear();
    for (const Visible& v : list) instances.push_back(v.draw->model);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(glm::mat4)),
                 instances.data(), GL_STREAM_DRAW);
  }

  GLuint TextureId(engine::TextureHandle handle) {
    // An unset handle and one whose texture was released both draw as white, leaving the base
    // colour to show.
    if (!handle) return whiteTexture;
    const GpuTexture* texture = textures.Find(handle.id);
    return texture != nullptr ? texture->id : whiteTexture;
  }

  // Sets uniforms of whichever program is in use, so `meshProgram` must be current. Shadows need
  // both the frame's sun and the material to want them. The culling state stays as the last
  // material left it, so later passes set their own.
  void SetMaterial(const engine::Material& m, bool shadows) {
    glUniform4fv(meshProgram.Uniform("uBaseColour"), 1, glm::value_ptr(m.baseColour));
    glUniform1i(meshProgram.Uniform("uLit"), m.lit ? 1 : 0);
    glUniform1i(meshProgram.Uniform("uShadowed"), shadows && m.receivesShadow ? 1 : 0);
    glUniform1f(meshProgram.Uniform("uFill"), m.fill);
    glUniform4fv(meshProgram.Uniform("uFillColour"), 1, glm::value_ptr(m.fillColour));
    glUniform1f(meshProgram.Uniform("uEmissive"), m.emissive);
    glUniform2fv(meshProgram.Uniform("uUvOffset"), 1, glm::value_ptr(m.uvOffset));
    glUniform1i(meshProgram.Uniform("uTextured"), m.texture ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureId(m.texture));
    if (m.doubleSided) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
    }
  }

  // Puts the draws of meshes drawn once in this pass into the pool's batch, and the others
  // (those of meshes drawn more than once, or that the batch cannot show) into `rest`.
  // `list` is ordered with the draws of one mesh side by side.
  template <typename CanPool>
  void SplitForPool(const std::vector<Visible>& list, CanPool canPool) {
    // Empties what the previous pass placed: the shadow pass and the solid pass both go through
    // here with the same pool and the same `rest`.
    pool.Begin();
    rest.clear();
    std::size_t start = 0;
    while (start < list.size()) {
      std::size_t end = start + 1;
      while (end < list.size() && list[end].draw->mesh == list[start].draw->mesh) ++end;
      const engine::MeshDraw& draw = *list[start].draw;
      // Draws of meshes 5, 7, 7, 9 put 5 and 9 into the pool if it has them and the material
      // allows, while both draws of 7 go to `rest`, where instancing can join them. A draw of a
      // single submesh also goes to `rest`.
      if (end - start == 1 && draw.submesh < 0 && pool.Has(draw.mesh.id) && canPool(draw.material)) {
        pool.Place(draw.mesh.id, draw.model, draw.material);
      } else {
        // Runs are appended in list order, so draws that were neighbours stay neighbours and can
        // still be merged.
        rest.insert(rest.end(), list.begin() + static_cast<std::ptrdiff_t>(start),
                    list.begin() + static_cast<std::ptrdiff_t>(end));
      }
      start = end;
    }
  }

  // `program` must already be in use. `uPooled` is put back to 0 because a uniform keeps its value
  // in the program, and the next ordinary draw would otherwise be read as pooled.
  void DrawPool(GlesProgram& program, int table) {
    if (pool.Empty()) return;
    glUniform1i(program.Uniform("uPooled"), 1);
    pool.Draw(table, kSlotUnit);
    glUniform1i(program.Uniform("uPooled"), 0);
    ++stats.drawCalls;
    stats.triangles += pool.PlacedTriangles();
  }

  // Draws runs of equal keys in `list` (already ordered) as instanced calls.
  void DrawBatches(const std::vector<Visible>& list, bool shadows) {
    // One upload serves the whole list; the batches then differ in where their matrices start.
    UploadInstances(list);
    std::size_t start = 0;
    while (start < list.size()) {
      // Only neighbours are merged. For the solid list, sorted by key, that joins all equal draws;
      // for the transparent list it keeps the back-to-front order.
      const BatchKey key = KeyOf(*list[start].draw);
      std::size_t end = start + 1;
      while (end < list.size() && KeyOf(*list[end].draw) == key) ++end;
      const Visible& first = list[start];
      SetMaterial(first.draw->material, shadows);
      glBindVertexArray(first.mesh->vao);
      // The pointer calls in PointInstances capture the buffer bound here, and binding a vertex
      // array does not change that binding.
      glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
      PointInstances(start);
      DrawRange(*first.mesh, first.draw->submesh, static_cast<GLsizei>(end - start));
      start = end;
    }
  }

  glm::mat4 LightViewProj(const engine::SunLight& sun) const {
    // A sun without a direction shines straight down instead of dividing by zero.
    glm::vec3 direction =
        glm::length(sun.direction) > 0.0f ? glm::normalize(sun.direction) : glm::vec3(0, -1, 0);
    const float half = std::max(sun.shadowExtent * 0.5f, 0.5f);
    // lookAt breaks down when the up vector runs along the view direction, so a nearly vertical
    // sun uses Z as up.
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The light looks along its direction from a fixed point; the shadow square then slides in
    // whole texels as the centre moves, so shadow edges do not shimmer while the camera pans.
    const glm::mat4 turn = glm::lookAt(glm::vec3(0.0f), direction, up);
    const float texel = 2.0f * half / static_cast<float>(shadowMapSize);
    glm::vec3 centre = glm::vec3(turn * glm::vec4(sun.shadowCentre, 1.0f));
    // Rounding down to whole texels: with an extent of 20.48 and a 2048 map a texel is 0.01, so a
    // centre at 3.457 moves to 3.45.
    centre.x = std::floor(centre.x / texel) * texel;
    centre.y = std::floor(centre.y / texel) * texel;
    const float reach = half * 3.0f;
    // The light looks down -Z, so the distance to the centre is -centre.z. With centre.z = -50 and
    // a half size of 10 the range runs from 20 to 80, which leaves room for casters well in front
    // of the shadowed square.
    return glm::ortho(centre.x - half, centre.x + half, centre.y - half, centre.y + half, -centre.z - reach,
                      -centre.z + reach) *
           turn;
  }

  // Draws the depth of the casters as the sun sees them. It goes through the frame's meshes again
  // instead of using the camera's visible list, because an object outside the picture can still
  // throw a shadow into it.
  void ShadowPass(const engine::RenderFrame& frame, const glm::mat4& lightViewProj) {
    const Frustum lightFrustum(lightViewProj);
    casters.clear();
    for (const engine::MeshDraw& draw : frame.meshes) {
      if (!draw.material.castsShadow || draw.material.transparent || (draw.layers & frame.layerMask) == 0)
        continue;
      const GpuMesh* mesh = meshes.Find(draw.mesh.id);
      if (mesh == nullptr) continue;
      if (!lightFrustum.Overlaps(mesh->bounds.Transformed(draw.model))) continue;
      casters.push_back({&draw, mesh, 0.0f});
    }
    // Depth does not depend on the material, so draws are grouped by mesh and submesh alone and
    // draws with different materials can share a call.
    std::sort(casters.begin(), casters.end(), [](const Visible& a, const Visible& b) {
      return std::tie(a.draw->mesh.id, a.draw->submesh) < std::tie(b.draw->mesh.id, b.draw->submesh);
    });
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, shadowMapSize, shadowMapSize);
    // A clear obeys the depth mask, and the previous frame's overlay left it off; without this the
    // old shadows would stay in the map.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Returns only after the clear, so a frame without casters gets an empty map.
    if (casters.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, so that a lit surface does not shadow
    // itself through rounding. It is switched off at the end, as it would shift the scene's depths
    // too.
    glPolygonOffset(1.5f, 2.0f);
    glUseProgram(shadowProgram.Id());
    glUniformMatrix4fv(shadowProgram.Uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
    glUniform1i(shadowProgram.Uniform("uPooled"), 0);
    glUniform1i(shadowProgram.Uniform("uSlots"), kSlotUnit);
    // Any material will do here, since texture and sidedness are not used in this pass.
    SplitForPool(casters, [](const engine::Material&) { return true; });
    UploadInstances(rest);
    const std::uint32_t before = stats.drawCalls;
    std::size_t start = 0;
    while (start < rest.size()) {
      std::size_t end = start + 1;
      while (end < rest.size() && rest[end].draw->mesh == rest[start].draw->mesh &&
             rest[end].draw->submesh == rest[start].draw->submesh) {
        ++end;
      }
      glBindVertexArray(rest[start].mesh->vao);
      glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
      PointInstances(start);
      DrawRange(*rest[start].mesh, rest[start].draw->submesh, static_cast<GLsizei>(end - start));
      start = end;
    }
    DrawPool(shadowProgram, 0);
    stats.shadowDrawCalls = stats.drawCalls - before;
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  // Draws sprites and particles as one list, sorted together, because blending is right only from
  // back to front across both kinds. It relies on the scene framebuffer and viewport that Draw has
  // set.
  void QuadPass(const engine::RenderFrame& frame, const glm::mat4& view, const glm::mat4& viewProj) {
    struct Piece {
      float depth;
      GLuint texture;
      std::array<QuadVertex, 6> vertices;
    };
    std::vector<Piece> pieces;
    // The rows of the view matrix's rotation are the camera's right and up in world space, which
    // turns a quad to face the camera.
    const glm::vec3 right{view[0][0], view[1][0], view[2][0]};
    const glm::vec3 up{view[0][1], view[1][1], view[2][1]};
    const auto depthOf = [&](glm::vec3 p) { return (view * glm::vec4(p, 1.0f)).z; };
    const auto piece = [&](glm::vec3 centre, glm::vec3 axisX, glm::vec3 axisY, glm::vec4 uv, glm::vec4 colour,
                           float mode, GLuint texture) {
      const glm::vec3 corners[4] = {centre - axisX - axisY, centre + axisX - axisY, centre + axisX + axisY,
                                    centre - axisX + axisY};
      // Corners begin at the lower left while v grows downwards, so the lower corners take the
      // bottom edge `uv.w`.
      const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
      Piece p{depthOf(centre), texture, {}};
      int k = 0;
      for (int i : {0, 1, 2, 0, 2, 3})
        p.vertices[static_cast<std::size_t>(k++)] = {corners[i], uvs[i], colour, mode};
      pieces.push_back(p);
    };
    for (const engine::WorldSprite& sprite : frame.sprites) {
      const float c = std::cos(sprite.rotation);
      const float s = std::sin(sprite.rotation);
      glm::vec3 ax;
      glm::vec3 ay;
      if (sprite.facing == engine::WorldSprite::Facing::Ground) {
        // Both axes lie flat in the XZ plane. At rotation 0 the picture's right points to +X and
        // its top to -Z.
        ax = glm::vec3(c, 0.0f, -s) * sprite.size.x * 0.5f;
        ay = glm::vec3(-s, 0.0f, -c) * sprite.size.y * 0.5f;
      } else {
        ax = (right * c + up * s) * sprite.size.x * 0.5f;
        ay = (up * c - right * s) * sprite.size.y * 0.5f;
      }
      piece(sprite.position, ax, ay, sprite.uvRect, sprite.tint, 0.0f, TextureId(sprite.texture));
    }
    for (const engine::Particle& particle : frame.particles) {
      // Dead particles are skipped, and so is a lifetime of zero, which the division below could
      // not take.
      if (particle.lifetime <= 0.0f || particle.age >= particle.lifetime) continue;
      const float left = 1.0f - particle.age / particle.lifetime;
      glm::vec4 colour = particle.colour;
      // Full strength until the last quarter of its life, then a fade: at age 3.5 of 4, `left` is
      // 0.125 and the alpha is halved.
      colour.a *= std::clamp(left * 4.0f, 0.0f, 1.0f);
      const float h = particle.size * 0.5f;
      piece(particle.position, right * h, up * h, glm::vec4(0, 0, 1, 1), colour, 1.0f, whiteTexture);
    }
    if (pieces.empty()) return;
    // View space looks down -Z: the most negative depth is farthest and goes first.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.depth < b.depth; });
    quads.clear();
    // Six vertices per piece in sorted order, so piece i starts at vertex 6 * i, which the draw
    // calls below count on.
    for (const Piece& p : pieces) quads.insert(quads.end(), p.vertices.begin(), p.vertices.end());
    glUseProgram(quadProgram.Id());
    glUniformMatrix4fv(quadProgram.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform1i(quadProgram.Uniform("uTexture"), 0);
    glEnable(GL_DEPTH_TEST);
    // Solid meshes still hide these quads through the depth test, but the quads write no depth, so
    // they do not cut into each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(QuadVertex)), quads.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    std::size_t start = 0;
    // Joins just neighbours with the same texture; gathering the others would break the depth
    // order.
    while (start < pieces.size()) {
      std::size_t end = start + 1;
      while (end < pieces.size() && pieces[end].texture == pieces[start].texture) ++end;
      glBindTexture(GL_TEXTURE_2D, pieces[start].texture);
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start * 6), static_cast<GLsizei>((end - start) * 6));
      ++stats.drawCalls;
      stats.triangles += (end - start) * 2;
      start = end;
    }
    glBindVertexArray(0);
  }

  void Draw(const engine::RenderFrame& frame) {
    stats = {};
    const glm::ivec2 output = window.DrawableSize();
    if (!EnsureTargets(output)) return;
    const glm::vec4 vp = frame.camera.viewport;
    // The camera's viewport is in fractions counted from the top, GL's in pixels from the bottom.
    // The upper half, y = 0 and height 0.5, of a 600 high target starts at (1 - 0 - 0.5) * 600 =
    // 300. The minimum of 1 keeps the aspect ratio below from dividing by zero.
    const glm::ivec4 viewport{
        engine::SaturatingCast<int>(vp.x * static_cast<float>(targetSize.x)),
        engine::SaturatingCast<int>((1.0f - vp.y - vp.w) * static_cast<float>(targetSize.y)),
        std::max(1, engine::SaturatingCast<int>(vp.z * static_cast<float>(targetSize.x))),
        std::max(1, engine::SaturatingCast<int>(vp.w * static_cast<float>(targetSize.y)))};
    const glm::mat4 view = frame.camera.ViewMatrix();
    const glm::mat4 projection =
        frame.camera.ProjectionMatrix(static_cast<float>(viewport.z) / static_cast<float>(viewport.w));
    const glm::mat4 viewProj = projection * view;
    const Frustum frustum(viewProj);

    opaque.clear();
    transparent.clear();
    for (const engine::MeshDraw& draw : frame.meshes) {
      ++stats.meshDraws;
      const GpuMesh* mesh = meshes.Find(draw.mesh.id);
      if (mesh == nullptr) {
        engine::Log::Error("[GlesRenderer] Draw: mesh {} does not exist; draw skipped", draw.mesh.id);
        continue;
      }
      // Submesh 0 is accepted on a mesh without submeshes, where it means the whole mesh.
      if (draw.submesh >= 0 &&
          static_cast<std::size_t>(draw.submesh) >= std::max<std::size_t>(mesh->submeshes.size(), 1)) {
        engine::Log::Error("[GlesRenderer] Draw: mesh {} has no submesh {}; draw skipped", draw.mesh.id,
                           draw.submesh);
        continue;
      }
      if ((draw.layers & frame.layerMask) == 0) continue;
      const engine::Bounds bounds = mesh->bounds.Transformed(draw.model);
      if (!frustum.Overlaps(bounds)) {
        ++stats.culled;
        continue;
      }
      // The depth of the centre of the bounds in view space; more negative is farther away.
      const float depth = (view * glm::vec4(bounds.Centre(), 1.0f)).z;
      (draw.material.transparent ? transparent : opaque).push_back({&draw, mesh, depth});
    }
    // Solid draws can come in any order, as the depth test settles what is in front, so they are
    // sorted to make long batches. Transparent ones go from far to near, and the stable sort keeps
    // the frame's order for equal depths.
    std::sort(opaque.begin(), opaque.end(),
              [](const Visible& a, const Visible& b) { return KeyOf(*a.draw) < KeyOf(*b.draw); });
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Visible& a, const Visible& b) { return a.depth < b.depth; });

    const bool shadows = frame.sun.castsShadows;
    const glm::mat4 lightViewProj = LightViewProj(frame.sun);
    // Runs before the scene is bound, since it switches to its own framebuffer, viewport and
    // program.
    if (shadows) ShadowPass(frame, lightViewProj);

    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    glViewport(0, 0, targetSize.x, targetSize.y);
    // The target is plain RGBA8 and does no conversion of its own, so the linear colour is encoded
    // first.
    const glm::vec3 clear = Encode(glm::vec3(frame.clearColour));
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    // The overlay and the quad pass leave depth writes off, and a depth clear would then do
    // nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);

    glUseProgram(meshProgram.Id());
    const glm::vec3 towardsSun =
        -glm::normalize(glm::length(frame.sun.direction) > 0.0f ? frame.sun.direction : glm::vec3(0, -1, 0));
    glUniformMatrix4fv(meshProgram.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(meshProgram.Uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
    // The size of one shadow texel in the world. The minimum extent of 1 matches the minimum half
    // size of 0.5 in LightViewProj.
    const float texel = std::max(frame.sun.shadowExtent, 1.0f) / static_cast<float>(shadowMapSize);
    glUniform1f(meshProgram.Uniform("uNormalBias"), texel * 1.5f);
    glUniform1f(meshProgram.Uniform("uShadowTexel"), 1.0f / static_cast<float>(shadowMapSize));
    glUniform3fv(meshProgram.Uniform("uTowardsSun"), 1, glm::value_ptr(towardsSun));
    const glm::vec3 sunColour = frame.sun.colour * frame.sun.intensity;
    glUniform3fv(meshProgram.Uniform("uSunColour"), 1, glm::value_ptr(sunColour));
    glUniform1f(meshProgram.Uniform("uShadowStrength"), std::clamp(frame.sun.shadowStrength, 0.0f, 1.0f));
    glUniform3fv(meshProgram.Uniform("uSky"), 1, glm::value_ptr(frame.ambient.sky));
    glUniform3fv(meshProgram.Uniform("uGround"), 1, glm::value_ptr(frame.ambient.ground));
    glUniform1f(meshProgram.Uniform("uAmbient"), frame.ambient.intensity);
    // The last column of the inverse view matrix is the camera's position in the world.
    const glm::vec3 eye = glm::vec3(glm::inverse(view)[3]);
    glUniform3fv(meshProgram.Uniform("uCameraPosition"), 1, glm::value_ptr(eye));
    glUniform1i(meshProgram.Uniform("uFog"), frame.fog.enabled ? 1 : 0);
    glUniform3fv(meshProgram.Uniform("uFogColour"), 1, glm::value_ptr(frame.fog.colour));
    // The end is kept at least 0.01 beyond the start so that the fog range is not empty.
    glUniform2f(meshProgram.Uniform("uFogRange"), frame.fog.start,
                std::max(frame.fog.end, frame.fog.start + 0.01f));
    glUniform1i(meshProgram.Uniform("uTexture"), 0);
    glUniform1i(meshProgram.Uniform("uShadowMap"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap);

    glUniform1i(meshProgram.Uniform("uPooled"), 0);
    glUniform1i(meshProgram.Uniform("uSlots"), kSlotUnit);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // The pool is drawn in one call with one texture and one culling state, so textured and
    // double-sided materials stay out of it.
    SplitForPool(opaque, [](const engine::Material& m) { return !m.doubleSided && !m.texture; });
    DrawBatches(rest, shadows);
    // The batch: lit and shadowed per member; untextured, one-sided, solid.
    glUniform1i(meshProgram.Uniform("uShadowed"), shadows ? 1 : 0);
    glUniform1i(meshProgram.Uniform("uTextured"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    // Needed because the last batch may have been double-sided and left culling off.
    glEnable(GL_CULL_FACE);
    DrawPool(meshProgram, 1);
    glActiveTexture(GL_TEXTURE0);
    if (!transparent.empty()) {
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      // Transparent meshes are tested against the solid ones but write no depth, so one does not
      // erase another behind or within it.
      glDepthMask(GL_FALSE);
      DrawBatches(transparent, shadows);
    }
    // Takes the shadow map off its unit so that the next shadow pass does not draw into a texture
    // still bound for reading.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    QuadPass(frame, view, viewProj);

    const std::uint32_t before = stats.drawCalls;
    // Drawn while the scene framebuffer is still bound, so the interface is part of the picture
    // that ReadPixels returns. A texture that is not found gives an id of 0, which the overlay
    // draws as white.
    stats.drawCalls += overlay->Draw(
        frame, targetSize,
        [this](engine::TextureHandle handle) {
          const GpuTexture* texture = textures.Find(handle.id);
          return texture != nullptr ? GlesOverlay::TextureInfo{texture->id, texture->size}
                                    : GlesOverlay::TextureInfo{};
        },
        whiteTexture);
    stats.uiDrawCalls = stats.drawCalls - before;

    if (samples > 1) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo);
      // Averages the samples of each pixel. GL ES 3 demands identical rectangles for such a copy,
      // so the copy to the window, which allows for another size, is a separate step.
      glBlitFramebuffer(0, 0, targetSize.x, targetSize.y, 0, 0, targetSize.x, targetSize.y,
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, targetSize.x, targetSize.y, 0, 0, output.x, output.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Reads until no error is left, because GL can hold several flags and a remaining one would be
    // blamed on a later frame.
    for (GLenum code = glGetError(); code != GL_NO_ERROR; code = glGetError()) {
      engine::Log::Error("[GlesRenderer] The driver reported error 0x{:04x} while drawing a frame", code);
    }
  }
};

GlesRenderer::GlesRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlesRenderer::~GlesRenderer() = default;

std::unique_ptr<GlesRenderer> GlesRenderer::Create(SdlWindow& window, std::string& error) {
  auto impl = std::make_unique<Impl>(window);
  // On failure `impl` goes out of scope here, and its destructor frees what Init had made.
  if (!impl->Init(error)) return nullptr;
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const auto* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  engine::Log::Info("[GlesRenderer] {} on {}, {} samples per pixel{}", version != nullptr ? version : "?",
                    device != nullptr ? device : "?", impl->samples,
                    impl->software ? ", drawn on the processor: a smaller shadow map, one shadow tap" : "");
  return std::unique_ptr<GlesRenderer>(new GlesRenderer(std::move(impl)));
}

engine::MeshHandle GlesRenderer::CreateMesh(const engine::Mesh& mesh) {
  // An empty handle tells the caller of the refusal, and nothing has been made on the GPU by then.
  if (!mesh.IsValid()) {
    engine::Log::Error("[GlesRenderer] CreateMesh refused a mesh whose attributes or indices do not match");
    return {};
  }
  GpuMesh gpu;
  impl_->Upload(gpu, mesh);
  const std::uint32_t id = impl_->meshes.Add(std::move(gpu));
  // The pool gets the same id as the table, since SplitForPool asks for it by the draw's mesh id.
  impl_->pool.Add(id, mesh);
  return {id};
}

bool GlesRenderer::UpdateMesh(engine::MeshHandle handle, const engine::Mesh& mesh) {
  GpuMesh* gpu = impl_->meshes.Find(handle.id);
  if (gpu == nullptr) {
    engine::Log::Error("[GlesRenderer] UpdateMesh: mesh {} does not exist", handle.id);
    return false;
  }
  // Checked before the pool or the buffers are touched, so a refused update leaves the old shape
  // in place.
  if (!mesh.IsValid()) {
    engine::Log::Error("[GlesRenderer] UpdateMesh refused an invalid mesh for mesh {}", handle.id);
    return false;
  }
  // Pooled draws take their shape from the pool and the others from the mesh's own buffers, so
  // both need the new one.
  impl_->pool.Add(handle.id, mesh);
  return impl_->Upload(*gpu, mesh);
}

void GlesRenderer::ReleaseMesh(engine::MeshHandle handle) {
  // Remove hands the entry over, and the GL names in it are freed by hand below.
  std::optional<GpuMesh> gpu = impl_->meshes.Remove(handle.id);
  if (!gpu) {
    engine::Log::Error("[GlesRenderer] ReleaseMesh: mesh {} does not exist", handle.id);
    return;
  }
  impl_->pool.Remove(handle.id);
  Impl::Free(*gpu);
}

engine::TextureHandle GlesRenderer::CreateTexture(const engine::Image& image) {
  // Four bytes per pixel, so a 2x2 image must have 16. The cast comes first so that the product is
  // worked out in size_t and not in int.
  if (image.Empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    engine::Log::Error("[GlesRenderer] CreateTexture refused an image of {}x{} with {} bytes", image.width,
                       image.height, image.rgba.size());
    return {};
  }
  GpuTexture texture;
  glGenTextures(1, &texture.id);
  // Stored before it has any pixels, because UpdateTexture finds its target through the handle.
  const engine::TextureHandle handle{impl_->textures.Add(texture)};
  UpdateTexture(handle, image);
  return handle;
}

bool GlesRenderer::UpdateTexture(engine::TextureHandle handle, const engine::Image& image) {
  GpuTexture* texture = impl_->textures.Find(handle.id);
  if (texture == nullptr) {
    engine::Log::Error("[GlesRenderer] UpdateTexture: texture {} does not exist", handle.id);
    return false;
  }
  if (image.Empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    engine::Log::Error("[GlesRenderer] UpdateTexture refused an image of {}x{} for texture {}", image.width,
                       image.height, handle.id);
    return false;
  }
  // The overlay needs the size in texels to place the borders of nine-slice images.
  texture->size = {image.width, image.height};
  glBindTexture(GL_TEXTURE_2D, texture->id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.rgba.data());
  // The minifying filter reads the smaller levels, so they must be rebuilt whenever the full-size
  // picture changes.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

void GlesRenderer::ReleaseTexture(engine::TextureHandle handle) {
  std::optional<GpuTexture> texture = impl_->textures.Remove(handle.id);
  if (!texture) {
    engine::Log::Error("[GlesRenderer] ReleaseTexture: texture {} does not exist", handle.id);
    return;
  }
  glDeleteTextures(1, &texture->id);
}

void GlesRenderer::Draw(const engine::RenderFrame& frame) { impl_->Draw(frame); }

engine::RenderStats GlesRenderer::Stats() const { return impl_->stats; }

glm::ivec2 GlesRenderer::OutputSize() const { return impl_->window.DrawableSize(); }

// Returns the last drawn picture at the size of the drawing targets, read from the resolved buffer
// because glReadPixels cannot read a multisampled one.
engine::Image GlesRenderer::ReadPixels() {
  const glm::ivec2 size = impl_->targetSize;
  engine::Image image(size.x, size.y);
  if (impl_->resolveFbo == 0) return image;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->resolveFbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<std::uint8_t> rows(image.rgba.size());
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL counts rows from the bottom; images count from the top.
  const auto stride = static_cast<std::size_t>(size.x) * 4;
  for (int y = 0; y < size.y; ++y) {
    // Turns the picture over: at a height of 3, image row 0 comes from GL row 2 and row 2 from row
    // 0.
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(size.y - 1 - y) * stride),
                stride,
                image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * stride));
  }
  // Whatever alpha the drawing left behind is replaced, so the saved picture is fully opaque.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

bool GlesRenderer::SavePng(const std::string& path) { return PngWriter::Save(ReadPixels(), path); }

const engine::ITextMeasure& GlesRenderer::TextMeasure() const { return *impl_->measure; }

int GlesRenderer::Samples() const { return impl_->samples; }

}  // namespace platform
