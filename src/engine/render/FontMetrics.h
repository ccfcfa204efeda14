#pragma once

namespace engine {

/// What text layout needs to know of a font at a pixel size. The drawing back end answers from
/// the real font; tests and headless runs use FixedAdvanceMetrics.
class IFontMetrics {
 public:
  virtual ~IFontMetrics() = default;
  virtual float Advance(char32_t codepoint, float pixelSize) const = 0;
  virtual float Ascent(float pixelSize) const = 0;
  virtual float LineHeight(float pixelSize) const = 0;
};

/// A stand-in font: every letter as wide as a typical rounded bold letter, spaces narrower,
/// icons square. Close enough that layouts measured with it fit when drawn with the real one.
class FixedAdvanceMetrics final : public IFontMetrics {
 public:
  float Advance(char32_t codepoint, float pixelSize) const override;
  float Ascent(float pixelSize) const override { return pixelSize * 0.95f; }
  float LineHeight(float pixelSize) const override { return pixelSize * 1.25f; }
};

}  // namespace engine
