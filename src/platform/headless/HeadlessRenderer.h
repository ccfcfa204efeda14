#pragma once

#include <memory>

#include "engine/render/NullRenderer.h"

namespace platform {

class TtfFonts;

/// The renderer behind `--headless`: draws nothing, like NullRenderer, but measures text with
/// the game's real fonts when they can be opened (so layouts match a windowed run) and can write
/// its blank capture to a PNG file.
class HeadlessRenderer final : public engine::NullRenderer {
 public:
  explicit HeadlessRenderer(glm::ivec2 outputSize = {1080, 1920});
  ~HeadlessRenderer() override;

  bool SavePng(const std::string& path) override;
  const engine::ITextMeasure& TextMeasure() const override;

 private:
  std::unique_ptr<TtfFonts> fonts_;
  std::unique_ptr<engine::LayoutTextMeasure> measure_;
};

}  // namespace platform
