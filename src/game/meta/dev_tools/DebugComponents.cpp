/*
 * Small development helpers that work independently of each other: a frame-rate label, time-scale
 * buttons, a pointer image, a line logger and a scan of material colours. The label and the
 * pointer do their work every frame, and the buttons write straight to the world's clock. The
 * logger keeps its path in per-world statics and writes through the storage service, and the scan
 * runs once on start.
 */
#include "game/meta/dev_tools/DebugComponents.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <fmt/format.h>

#include "engine/async/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Storage.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/kit/formatting/RichTextWriter.h"

namespace game {

void FpsCounterController::OnStart() {
  if (!text) text = object().GetComponent<engine::Label>();
  // With no label to write to, only this component is removed; its object stays.
  if (!text) world().Destroy(*this);
}

// Uses the unscaled frame time, so the shown rate does not change with the game's time scale.
void FpsCounterController::Frame(float) { Tick(world().time.unscaledDeltaTime); }

void FpsCounterController::Tick(float unscaledDelta) {
  // Moves a tenth of the way to the newest frame time, which damps single spikes: from 0.02 a
  // frame of 0.03 gives 0.021.
  smoothedFrameTime += (unscaledDelta - smoothedFrameTime) * 0.1f;
  // A smoothed frame time of 0 has no rate: the label keeps what it shows.
  if (!(smoothedFrameTime > 0)) return;
  // Without a config the class defaults apply, 10 as bad and 60 as good.
  const FpsCounterConfig defaults;
  const FpsCounterConfig& settings = config ? *config : defaults;
  fps = 1.0f / smoothedFrameTime;
  // With the limits 10 and 60, a rate of 35 gives 0.5 and one of 85 gives 1.5. The field keeps the
  // raw value; only the copy used for the colour is held to 0 to 1.
  colourPosition = (fps - settings.badFps) / (settings.goodFps - settings.badFps);
  const float t = std::clamp(colourPosition, 0.0f, 1.0f);
  const engine::Color colour = Bad_GoodColor.Evaluate(t);
  if (engine::Label* label = text.Get()) {
    label->colour = colour;
    // A tiny frame time can give a rate beyond the range of int, so the cast saturates instead of
    // overflowing.
    label->SetText(std::to_string(engine::SaturatingCast<int>(fps)));
  }
}

void FpsCounterController::Describe(engine::Schema<FpsCounterController>& counter) {
  counter.Base<BaseController<FpsCounterConfig>>()
      .Field("Bad_GoodColor", &FpsCounterController::Bad_GoodColor)
      .Field("text", &FpsCounterController::text);
}

void TimeScaleChanger::ChangeScale(int scale) { world().time.timeScale = static_cast<float>(scale); }
// X2 and D2 work on the current scale, so presses add up: from 1, X2 twice gives 4 and one D2 then
// gives 2.
void TimeScaleChanger::X2() { world().time.timeScale *= 2; }
void TimeScaleChanger::D2() { world().time.timeScale *= 0.5f; }
void TimeScaleChanger::ResetTimeScale() { world().time.timeScale = 1; }
// Six real seconds at scale 10 pass about 60 seconds of game time. The task is kept in a member,
// since it has to outlive this call.
void TimeScaleChanger::Skip10m() { skipping_ = SkipFor(6); }

engine::Task TimeScaleChanger::SkipFor(float realSeconds) {
  world().time.timeScale = 10;
  // Waits on real time, because a wait on game time would itself run ten times faster. Afterwards
  // the scale becomes 1, whatever it was before.
  co_await engine::RealSeconds(realSeconds);
  world().time.timeScale = 1;
}

void TimeScaleChanger::Describe(engine::Schema<TimeScaleChanger>& changer) {
  changer.Base<engine::Component>()
      .Operation("ChangeScale", &TimeScaleChanger::ChangeScale)
      .Operation("X2", &TimeScaleChanger::X2)
      .Operation("D2", &TimeScaleChanger::D2)
      .Operation("ResetTimeScale", &TimeScaleChanger::ResetTimeScale)
      .Operation("Skip10m", &TimeScaleChanger::Skip10m);
}

void Vex_CursorScript::OnStart() {
  image_ = object().GetComponent<engine::ImageView>();
  if (engine::ImageView* image = image_.Get()) image->SetEnabled(enableCursor);
  // The size at rest. Pulses aim at multiples of this stored value, not of the current scale, so
  // they cannot shrink the image further and further.
  startScale_ = transform().localScale();
}

void Vex_CursorScript::Frame(float) {
  auto* input = world().FindSystem<engine::Input>();
  auto* ui = world().FindSystem<engine::UiSystem>();
  engine::ImageView* image = image_.Get();
  // The pointer image needs both input and an image view; a missing UI system only skips the
  // placing below.
  if (input == nullptr || image == nullptr) return;
  if (auto* rect = object().GetComponent<engine::RectTransform>(); rect != nullptr && ui != nullptr) {
    const glm::vec2 design = ui->ScreenToDesign(input->mousePosition());
    // The pointer goes from screen to design space and then into the parent's layout; taking off
    // the parent's centre leaves an offset from that centre.
    if (engine::RectTransform* parent = rect->parentRect())
      rect->anchoredPosition = parent->ScreenToLayout(design) - parent->layoutRect().centre();
  }
  if (!EnableCursorKey.empty() && input->GetKeyDown(EnableCursorKey)) image->SetEnabled(!image->enabled());
  if (input->GetMouseButton()) {
    engine::Sequence pulse = engine::Tween::NewSequence(*this);
    // With the default settings the image goes to 0.7 of its resting size in 0.5 seconds and
    // returns in 0.25.
    pulse.Append(engine::Tween::ScaleTo(transform(), startScale_ * ScaleRange, ScaleOnTime))
        .Append(engine::Tween::ScaleTo(transform(), startScale_, ScaleOffTime));
  }
}

void Vex_CursorScript::Describe(engine::Schema<Vex_CursorScript>& cursor) {
  cursor.Base<engine::Component>()
      .Field("EnableCursorKey", &Vex_CursorScript::EnableCursorKey)
      .Field("ScaleOnTime", &Vex_CursorScript::ScaleOnTime)
      .Field("ScaleOffTime", &Vex_CursorScript::ScaleOffTime)
      .Field("ScaleRange", &Vex_CursorScript::ScaleRange)
      .Field("enableCursor", &Vex_CursorScript::enableCursor);
}

namespace {
/// The logger's one setting, kept per world so that two worlds share nothing.
struct FileLoggerStatics {
  std::string filePath = "log.txt";
};
}  // namespace

void FileLogger::SetFilePath(engine::World& world, std::string path) {
  world.Statics<FileLoggerStatics>().filePath = std::move(path);
}
const std::string& FileLogger::FilePath(engine::World& world) {
  return world.Statics<FileLoggerStatics>().filePath;
}

void FileLogger::Log(engine::World& world, std::string_view message) {
  auto* storage = world.services.Get<engine::IStorage>();
  // Without a storage service the message is dropped silently.
  if (storage == nullptr) return;
  std::time_t now = std::time(nullptr);
  char stamp[64] = {};
  std::strftime(stamp, sizeof stamp, "%c", std::localtime(&now));
  engine::StorageResult result = storage->AppendLine(FilePath(world), fmt::format("{}: {}", stamp, message));
  // A failed write is printed to standard output and not passed on to the caller.
  if (!result) std::printf("Error writing to log file: %s\n", result.error.c_str());
}

void MaterialCollector::OnStart() {
  collectedMaterials.clear();
  for (engine::SubmeshRenderer* renderer : world().FindAll<engine::SubmeshRenderer>()) {
    for (const engine::Material& material : renderer->materials) {
      // Materials are compared by base colour alone, so two that share one give a single entry.
      // The list keeps the order in which colours are first met.
      if (std::find(collectedMaterials.begin(), collectedMaterials.end(), material.baseColour) ==
          collectedMaterials.end())
        collectedMaterials.push_back(material.baseColour);
    }
  }
  engine::Log::Info("Materials used in the scene:");
  for (const engine::Color& colour : collectedMaterials)
    engine::Log::Info("{}", RichTextWriter::HexRgb(colour));
}

void DebugResetSaves::Describe(engine::Schema<DebugResetSaves>& reset) {
  reset.Base<engine::Component>()
      .Service(&DebugResetSaves::_saveFeature)
      .Operation("ClearPlayerPrefs", &DebugResetSaves::ClearPlayerPrefs);
}

}  // namespace game
