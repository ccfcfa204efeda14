#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Maths.h"
#include "engine/reflect/Schema.h"
#include "engine/scene/Component.h"
#include "game/framework/core/BaseController.h"
#include "game/framework/core/BaseControllerConfig.h"

namespace engine {
class World;
class ImageView;
class IStorage;
class Label;
}  // namespace engine

namespace game {

class ISaveFeature;

/// The frame rates the counter colours as bad and as good.
class FpsCounterConfig : public BaseControllerConfig {
 public:
  float badFps = 10;
  float goodFps = 60;

  static void Describe(engine::Schema<FpsCounterConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("badFps", &FpsCounterConfig::badFps)
        .Field("goodFps", &FpsCounterConfig::goodFps);
  }
};

/// The frame-rate label's colour scale: from the colour of a bad rate to that of a good one.
struct ColourGradient {
  engine::Color bad{0.956f, 0.431f, 0.435f, 1};
  engine::Color good{0.682f, 0.988f, 0.035f, 1};

  /// The colour at `t` (0 bad, 1 good).
  engine::Color Evaluate(float t) const { return bad + (good - bad) * t; }

  static void Describe(engine::Schema<ColourGradient>& gradient) {
    gradient.Field("bad", &ColourGradient::bad).Field("good", &ColourGradient::good);
  }
};

/// A frame-rate label, smoothed and coloured from bad to good.
class FpsCounterController : public BaseController<FpsCounterConfig> {
 public:
  ColourGradient Bad_GoodColor;
  engine::Handle<engine::Label> text;
  float fps = 0;
  float colourPosition = 0;
  float smoothedFrameTime = 0;

  void OnStart() override;
  void Frame(float dt);
  /// One step with the frame's real duration.
  void Tick(float unscaledDelta);

  static void Describe(engine::Schema<FpsCounterController>& counter);
};

/// Time-scale buttons that set the engine's scale directly.
class TimeScaleChanger : public engine::Component {
 public:
  void ChangeScale(int scale);
  void X2();
  void D2();
  void ResetTimeScale();
  void Skip10m();

  static void Describe(engine::Schema<TimeScaleChanger>& changer);

 private:
  engine::Task SkipFor(float realSeconds);
  engine::Task skipping_;
};

/// An image that follows the pointer and pulses while the button is held.
class Vex_CursorScript : public engine::Component {
 public:
  std::string EnableCursorKey;
  float ScaleOnTime = 0.5f;
  float ScaleOffTime = 0.25f;
  float ScaleRange = 0.7f;
  bool enableCursor = true;

  void OnStart() override;
  void Frame(float dt);

  static void Describe(engine::Schema<Vex_CursorScript>& cursor);

 private:
  engine::Handle<engine::ImageView> image_;
  engine::Vec3 startScale_{1.0f};
};

/// Appends dated lines to a log file; nothing in the game writes to it.
/// The file is relative ("log.txt" by default), in the game's storage; the path is the world's.
class FileLogger {
 public:
  static void SetFilePath(engine::World& world, std::string path);
  static void Log(engine::World& world, std::string_view message);
  static const std::string& FilePath(engine::World& world);
};

/// Lists the distinct colours of the scene's materials in the log.
class MaterialCollector : public engine::Component {
 public:
  std::vector<engine::Color> collectedMaterials;

  void OnStart() override;

  static void Describe(engine::Schema<MaterialCollector>& collector) { collector.Base<engine::Component>(); }
};

/// A note left in a scene; it does nothing.
class Note : public engine::Component {
 public:
  std::string note;

  static void Describe(engine::Schema<Note>& holder) {
    holder.Base<engine::Component>().Field("note", &Note::note);
  }
};

/// A reset button that resets nothing.
class DebugResetSaves : public engine::Component {
 public:
  ISaveFeature* _saveFeature = nullptr;

  void ClearPlayerPrefs() {}

  static void Describe(engine::Schema<DebugResetSaves>& reset);
};

/// Keeps warnings in the log short.
class CLICK : public engine::Component {
 public:
  static void Describe(engine::Schema<CLICK>& click) { click.Base<engine::Component>(); }
};

}  // namespace game
