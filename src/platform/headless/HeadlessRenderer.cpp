/*
 * Tries to open the real fonts once, at construction, and builds the text measure on them. If that
 * fails it warns and keeps running, and TextMeasure hands out the base class's measure instead.
 */
#include "platform/headless/HeadlessRenderer.h"

#include "engine/core/Log.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/TtfFonts.h"

namespace platform {

HeadlessRenderer::HeadlessRenderer(glm::ivec2 outputSize) : NullRenderer(outputSize) {
  std::string error;
  fonts_ = TtfFonts::Open(error);
  if (fonts_) {
    measure_ = std::make_unique<engine::LayoutTextMeasure>(*fonts_);
  } else {
    engine::Log::Warning("[HeadlessRenderer] Measuring text with a stand-in font: {}", error);
  }
}

// Defined here because destroying the unique_ptr needs the full TtfFonts type, which the header
// only forward declares.
HeadlessRenderer::~HeadlessRenderer() = default;

bool HeadlessRenderer::SavePng(const std::string& path) { return PngWriter::Save(ReadPixels(), path); }

const engine::ITextMeasure& HeadlessRenderer::TextMeasure() const {
  return measure_ ? *measure_ : NullRenderer::TextMeasure();
}

}  // namespace platform
