/*
 * Draws a frame's flat layer by turning labels and interface commands into one list of triangles
 * on the processor, then sending it to GL in a single upload. Draw sets the output size and the
 * atlas frame, Build fills the vertices and batches, and the batches are then drawn in the order
 * they were made, with no depth test, so later quads cover earlier ones. A batch is a run of
 * neighbouring vertices that share a clip and can share a texture. Need has to run before Quad,
 * because Quad counts its vertices into the last batch. If the atlas fills up during Build, it is
 * wiped and the whole Build is repeated.
 */
#include "platform/gles/GlesOverlay.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/common.hpp>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiTransform.h"
#include "platform/gles/GlesProgram.h"
#include "platform/gles/GlesShaderSources.h"
#include "platform/gles/GlyphAtlas.h"

namespace platform {

namespace {

// The attribute calls in Create mirror this layout, so a changed field needs a changed call there.
// Mode 0 marks a textured quad, whose `uv` is a texture coordinate; mode 1 marks a rounded
// rectangle, whose `uv` is the pixel offset from its centre.
struct UiVertex {
  glm::vec2 position;
  glm::vec2 uv;
  glm::vec4 colour;
  glm::vec4 outline;
  glm::vec4 shape;
  float mode;
};

struct Batch {
  // Zero means that no quad so far needs a particular texture; Draw then binds the white one.
  GLuint texture = 0;
  glm::ivec4 clip{0};
  bool clipped = false;
  GLint first = 0;
  GLsizei count = 0;
};

// The share of the spare room that goes before the text: 120 pixels of centred text in a 200 pixel
// box start at 80 * 0.5 = 40.
float AlignFactor(engine::TextAlign align) {
  switch (align) {
    case engine::TextAlign::Centre:
      return 0.5f;
    case engine::TextAlign::End:
      return 1.0f;
    default:
      return 0.0f;
  }
}

int ToPixels(float value) {
  // The saturating cast comes before the limit because converting an out-of-range float to int is
  // undefined. 12.5 gives 13 and 0.4 gives 0.
  if (!(value > 0.0f)) return 0;  // negative and NaN alike
  return std::min(engine::SaturatingCast<int>(std::round(value)), 100000);
}

}  // namespace

struct GlesOverlay::Impl {
  // Held by reference, so the fonts must outlive the overlay.
  const TtfFonts& fonts;
  GlyphAtlas atlas;
  GlesProgram program;
  GLuint vao = 0;
  GLuint vbo = 0;
  std::vector<UiVertex> vertices;
  std::vector<Batch> batches;
  // A stack whose entries are already cut to the ones beneath them, so the top entry alone is the
  // clip in force.
  std::vector<glm::vec4> clips;  // x, y, width, height in output pixels
  glm::ivec2 output{1};

  explicit Impl(const TtfFonts& f) : fonts(f), atlas(f) {}

  ~Impl() {
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
  }

  // With an output 600 high, a clip at (10, 20) of 100x50 becomes (10, 530, 100, 50), since its
  // lower edge lies at row 70 from the top.
  glm::ivec4 CurrentClip() const {
    if (clips.empty()) return {0, 0, output.x, output.y};
    const glm::vec4 c = clips.back();
    // Scissor rectangles count from the bottom row.
    return {engine::SaturatingCast<int>(std::floor(c.x)),
            output.y - engine::SaturatingCast<int>(std::ceil(c.y + c.w)),
            engine::SaturatingCast<int>(std::ceil(c.z)), engine::SaturatingCast<int>(std::ceil(c.w))};
  }

  // Makes sure the last batch can take a quad with this texture, opening a new one if not. Only
  // the last batch is considered, as joining an earlier one would change what covers what.
  void Need(GLuint texture) {
    const bool clipped = !clips.empty();
    const glm::ivec4 clip = CurrentClip();
    if (!batches.empty()) {
      Batch& last = batches.back();
      const bool sameClip = last.clipped == clipped && (!clipped || last.clip == clip);
      // Texture 0 fits anywhere: a plate, its letters and another plate under the same clip make
      // one batch.
      const bool textureFits = texture == 0 || last.texture == 0 || last.texture == texture;
      if (sameClip && textureFits) {
        // A batch begun by rectangles takes the texture of the first textured quad that joins it.
        if (texture != 0) last.texture = texture;
        return;
      }
    }
    batches.push_back({texture, clip, clipped, static_cast<GLint>(vertices.size()), 0});
  }

  // `uv` holds left, top, right and bottom. The two triangles share the diagonal from corner 0 to
  // corner 2, and the position and uv in `style` are overwritten.
  void Quad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, const UiVertex& style) {
    const glm::vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    for (int i : {0, 1, 2, 0, 2, 3}) {
      UiVertex v = style;
      v.position = corners[i];
      v.uv = uvs[i];
      vertices.push_back(v);
    }
    batches.back().count += 6;
  }

  void TexturedQuad(GLuint texture, glm::vec2 min, glm::vec2 max, glm::vec4 uv, glm::vec4 colour) {
    // A clear quad blends to nothing, but a driver that draws on the processor would still
    // shade each of its pixels.
    if (!(colour.a > 0.0f)) return;
    Need(texture);
    Quad(min, max, uv, {{}, {}, colour, glm::vec4(0.0f), glm::vec4(0.0f), 0.0f});
  }

  void RoundRect(glm::vec2 min, glm::vec2 max, glm::vec4 fill, float radius, glm::vec4 outline,
                 float outlineWidth) {
    if (max.x <= min.x || max.y <= min.y) return;
    if (!(fill.a > 0.0f) && !(outline.a > 0.0f && outlineWidth > 0.0f)) return;  // clear, as above
    Need(0);
    const glm::vec2 half = (max - min) * 0.5f;
    const glm::vec4 shape{half, std::max(radius, 0.0f), std::max(outlineWidth, 0.0f)};
    // One pixel more on every side leaves room for the soft edge.
    const glm::vec2 grow{1.0f};
    // A 100x40 rectangle has a half size of (50, 20), so its grown quad carries offsets from (-51,
    // -21) to (51, 21), still in pixels.
    Quad(min - grow, max + grow, glm::vec4(-half - grow, half + grow), {{}, {}, fill, outline, shape, 1.0f});
  }

  // Lays out and draws a run at `origin` (pixels). With a box, it is aligned inside it;
  // without one (zero size), it is aligned around the origin.
  glm::vec2 Text(const engine::TextRun& run, glm::vec2 origin, glm::vec2 boxPixels, float scale) {
    // Lay takes its width limit in design units, hence the division: 300 pixels at scale 1.5 are
    // 200 units.
    const engine::TextLayoutResult layout = engine::TextLayout::Lay(run, scale, fonts, boxPixels.x / scale);
    glm::vec2 topLeft = origin;
    // With a box, the width already went to Lay, so no sideways shift is added here. Without one,
    // a centred run 120 wide at x = 400 starts at 340.
    if (boxPixels.x <= 0.0f) topLeft.x -= layout.size.x * AlignFactor(run.horizontal);
    if (boxPixels.y > 0.0f) {
      topLeft.y += (boxPixels.y - layout.size.y) * AlignFactor(run.vertical);
    } else {
      topLeft.y -= layout.size.y * AlignFactor(run.vertical);
    }
    // An outline that was asked for stays at least one pixel wide, even where scaling would round
    // it to nothing.
    const int outline = run.outlineWidth > 0.0f ? std::max(1, ToPixels(run.outlineWidth * scale)) : 0;
    const GLuint texture = atlas.Texture();
    // Pass 0 draws the outlines of the whole run and pass 1 the letters, so one letter's outline
    // cannot cover its neighbour. Without an outline the loop starts at pass 1.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
      for (const engine::LaidGlyph& glyph : layout.glyphs) {
        const GlyphAtlas::Entry* entry =
            atlas.Get(glyph.codepoint, ToPixels(glyph.pixelSize), pass == 0 ? outline : 0);
        if (entry == nullptr) continue;
        // Whole-pixel corners keep the glyph's texels in step with the screen's pixels.
        const glm::vec2 min = glm::round(topLeft + glyph.pen + entry->offset);
        glm::vec4 colour = pass == 0 ? run.outlineColour : glyph.colour;
        // Coloured glyphs get a white tint, which keeps their own colours; just the alpha of the
        // text applies.
        if (entry->coloured) colour = glm::vec4(1.0f, 1.0f, 1.0f, glyph.colour.a);
        TexturedQuad(texture, min, min + entry->size, entry->uv, colour);
      }
    }
    return layout.size;
  }

  void Image(const engine::UiImage& image, const engine::UiTransform& ui, const TextureLookup& textures,
             GLuint white) {
    TextureInfo info = textures(image.texture);
    // An unknown texture becomes a white pixel, so the image shows as a plain rectangle in its
    // tint.
    if (info.id == 0) info = {white, {1, 1}};
    const glm::vec2 min = ui.ToPixels(image.position);
    const glm::vec2 max = ui.ToPixels(image.position + image.size);
    const glm::vec4 border = image.nineSlice;
    if (border == glm::vec4(0.0f)) {
      TexturedQuad(info.id, min, max, image.uvRect, image.tint);
      return;
    }
    const glm::vec2 texel = 1.0f / glm::vec2(info.size);
    // Borders are left, top, right, bottom, and count both as texels in the picture and as design
    // units on screen. At scale 2 a border of 8 covers 8 texels and 16 pixels.
    const float xs[4] = {min.x, min.x + border.x * ui.scale, max.x - border.z * ui.scale, max.x};
    const float ys[4] = {min.y, min.y + border.y * ui.scale, max.y - border.w * ui.scale, max.y};
    const glm::vec4 uv = image.uvRect;
    // The stretched middle samples from texel centres inwards, so it does not blur into the border
    // over the whole stretch.
    const float uLow[3] = {uv.x, uv.x + (border.x + 0.5f) * texel.x, uv.z - border.z * texel.x};
    // For a 64 texel wide picture with borders of 8, the left column ends at 8/64 and the middle
    // runs from 8.5/64 to 55.5/64.
    const float uHigh[3] = {uv.x + border.x * texel.x, uv.z - (border.z + 0.5f) * texel.x, uv.z};
    const float vLow[3] = {uv.y, uv.y + (border.y + 0.5f) * texel.y, uv.w - border.w * texel.y};
    const float vHigh[3] = {uv.y + border.y * texel.y, uv.w - (border.w + 0.5f) * texel.y, uv.w};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        // Drops empty cells, and the middle of an image smaller than its borders: at 10 pixels
        // wide with borders of 8, the edges are 0, 8, 2, 10.
        if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
        TexturedQuad(info.id, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                     {uLow[column], vLow[row], uHigh[column], vHigh[row]}, image.tint);
      }
    }
  }
  // Turns the frame's labels and interface commands into quads and batches.
  void Build(const engine::RenderFrame& frame, const engine::UiTransform& ui, const TextureLookup& textures,
             GLuint white) {
    // Starting from nothing lets Draw call this twice in a frame, and keeps an unmatched clip push
    // from reaching the next one.
    vertices.clear();
    batches.clear();
    clips.clear();

    for (const engine::WorldLabel& label : frame.labels) {
      const std::optional<glm::vec3> at = frame.camera.WorldToPixel(label.position, glm::vec2(output));
      // Skips labels that have no pixel position or lie outside the depth range 0 to 1.
      if (!at || at->z < 0.0f || at->z > 1.0f) continue;
      const glm::vec2 anchor = glm::vec2(*at) + label.designOffset * ui.scale;
      engine::TextRun run = label.run;
      run.horizontal = engine::TextAlign::Centre;
      run.vertical = engine::TextAlign::Centre;
      if (label.plateColour.a > 0.0f) {
        // The plate has to be queued before the letters it lies under, so the run is measured here
        // and laid out again in Text.
        const glm::vec2 size = engine::TextLayout::Lay(run, ui.scale, fonts).size;
        const glm::vec2 pad = glm::vec2(0.45f, 0.15f) * run.fontSize * ui.scale;
        const glm::vec2 half = size * 0.5f + pad;
        // A radius of half the height makes the plate's ends round.
        RoundRect(anchor - half, anchor + half, label.plateColour, half.y, glm::vec4(0.0f), 0.0f);
      }
      Text(run, anchor, glm::vec2(0.0f), ui.scale);
    }

    for (const engine::UiCommand& command : frame.ui.commands) {
      if (const auto* rect = std::get_if<engine::UiRect>(&command)) {
        RoundRect(ui.ToPixels(rect->position), ui.ToPixels(rect->position + rect->size), rect->fill,
                  rect->cornerRadius * ui.scale, rect->outlineColour, rect->outlineWidth * ui.scale);
      } else if (const auto* image = std::get_if<engine::UiImage>(&command)) {
        Image(*image, ui, textures, white);
      } else if (const auto* text = std::get_if<engine::UiText>(&command)) {
        Text(text->run, ui.ToPixels(text->position), text->size * ui.scale, ui.scale);
      } else if (const auto* push = std::get_if<engine::UiClipPush>(&command)) {
        glm::vec4 clip{ui.ToPixels(push->position), push->size * ui.scale};
        if (!clips.empty()) {
          const glm::vec4 outer = clips.back();
          const glm::vec2 lo = glm::max(glm::vec2(clip), glm::vec2(outer));
          const glm::vec2 hi = glm::min(glm::vec2(clip) + glm::vec2(clip.z, clip.w),
                                        glm::vec2(outer) + glm::vec2(outer.z, outer.w));
          // An outer clip of 100x100 at (0, 0) and an inner one of 50x50 at (80, 80) leave 20x20
          // at (80, 80). Clips that do not meet give size zero, and the entry is still pushed so
          // that its pop matches.
          clip = {lo, glm::max(hi - lo, glm::vec2(0.0f))};
        }
        clips.push_back(clip);
      } else if (std::holds_alternative<engine::UiClipPop>(command)) {
        if (!clips.empty()) clips.pop_back();
      }
    }
  }
};

GlesOverlay::GlesOverlay(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
GlesOverlay::~GlesOverlay() = default;

std::unique_ptr<GlesOverlay> GlesOverlay::Create(const TtfFonts& fonts, std::string& error) {
  auto impl = std::make_unique<Impl>(fonts);
  if (!impl->program.Build("interface", GlesShaderSources::kUiVertex, GlesShaderSources::kUiFragment,
                           error)) {
    return nullptr;
  }
  glGenVertexArrays(1, &impl->vao);
  glGenBuffers(1, &impl->vbo);
  glBindVertexArray(impl->vao);
  glBindBuffer(GL_ARRAY_BUFFER, impl->vbo);
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  // The vertex array records the buffer bound at the moment of the pointer call, so `vbo` must be
  // bound before these run. The indices must match the inputs of the interface vertex shader.
  const auto attribute = [&](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, offsetof(UiVertex, position));
  attribute(1, 2, offsetof(UiVertex, uv));
  attribute(2, 4, offsetof(UiVertex, colour));
  attribute(3, 4, offsetof(UiVertex, outline));
  attribute(4, 4, offsetof(UiVertex, shape));
  attribute(5, 1, offsetof(UiVertex, mode));
  glBindVertexArray(0);
  return std::unique_ptr<GlesOverlay>(new GlesOverlay(std::move(impl)));
}

unsigned int GlesOverlay::Draw(const engine::RenderFrame& frame, glm::ivec2 outputSize,
                               const TextureLookup& textures, unsigned int whiteTexture) {
  Impl& d = *impl_;
  d.output = glm::max(outputSize, glm::ivec2(1));
  const engine::UiTransform ui = engine::UiTransform::Fit(frame.ui.designSize, glm::vec2(d.output));
  d.atlas.BeginFrame();
  d.Build(frame, ui, textures, whiteTexture);
  if (d.atlas.Full()) {
    // The atlas ran out of room part-way through this frame, and the letters after that point
    // have no place in it. Start it empty and lay the frame out again, so that it keeps only
    // what this frame shows.
    d.atlas.Wipe();
    d.Build(frame, ui, textures, whiteTexture);
  }
  if (d.vertices.empty()) return 0;

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that a half-clear quad on an opaque target leaves 0.5 + 0.5 = 1;
  // with the colour factors it would leave 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, d.output.x, d.output.y);
  glUseProgram(d.program.Id());
  glUniform2f(d.program.Uniform("uOutputSize"), static_cast<float>(d.output.x),
              static_cast<float>(d.output.y));
  glUniform1i(d.program.Uniform("uTexture"), 0);
  glBindVertexArray(d.vao);
  glBindBuffer(GL_ARRAY_BUFFER, d.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.vertices.size() * sizeof(UiVertex)),
               d.vertices.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  unsigned int calls = 0;
  for (const Batch& batch : d.batches) {
    if (batch.count == 0) continue;
    if (batch.clipped) {
      glEnable(GL_SCISSOR_TEST);
      // GL rejects a negative scissor size, hence the clamp.
      glScissor(batch.clip.x, batch.clip.y, std::max(batch.clip.z, 0), std::max(batch.clip.w, 0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, batch.texture != 0 ? batch.texture : whiteTexture);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    ++calls;
  }
  // Clears and framebuffer copies obey the scissor too, so leaving it on would cut the renderer's
  // later steps.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  return calls;
}

}  // namespace platform
