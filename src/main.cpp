// A small viewer for the drawing layer: opens the window (or runs headless) and draws a demo
// room, until the game's own entry point takes its place.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <glm/ext/matrix_transform.hpp>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/render/Colour.h"
#include "engine/render/IRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/headless/HeadlessRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace {

using engine::Colour;
using engine::MeshBuilder;

glm::mat4 At(glm::vec3 position, float yawRadians = 0.0f) {
  return glm::rotate(glm::translate(glm::mat4(1.0f), position), yawRadians, glm::vec3(0, 1, 0));
}

engine::Mesh Person(glm::vec4 shirt, glm::vec4 trousers, glm::vec4 hair) {
  const glm::vec4 skin = Colour::Hex(0xF2C29B);
  engine::Mesh person;
  person.Append(MeshBuilder::Capsule(0.11f, 0.5f, trousers, At({-0.12f, 0.25f, 0.0f})), glm::mat4(1.0f));
  person.Append(MeshBuilder::Capsule(0.11f, 0.5f, trousers, At({0.12f, 0.25f, 0.0f})), glm::mat4(1.0f));
  person.Append(MeshBuilder::RoundedBox({0.5f, 0.5f, 0.32f}, 0.14f, shirt, At({0.0f, 0.72f, 0.0f})),
                glm::mat4(1.0f));
  person.Append(MeshBuilder::Capsule(0.08f, 0.45f, shirt,
                                     glm::rotate(At({-0.31f, 0.72f, 0.0f}), 0.15f, glm::vec3(0, 0, 1))),
                glm::mat4(1.0f));
  person.Append(MeshBuilder::Capsule(0.08f, 0.45f, shirt,
                                     glm::rotate(At({0.31f, 0.72f, 0.0f}), -0.15f, glm::vec3(0, 0, 1))),
                glm::mat4(1.0f));
  person.Append(MeshBuilder::Sphere(0.22f, skin, At({0.0f, 1.2f, 0.0f})), glm::mat4(1.0f));
  person.Append(
      MeshBuilder::Sphere(0.235f, hair, glm::scale(At({0.0f, 1.27f, -0.03f}), glm::vec3(1.0f, 0.7f, 1.0f))),
      glm::mat4(1.0f));
  return person;
}

engine::Image RingImage(int size) {
  engine::Image image(size, size, {255, 255, 255, 0});
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
      const float d = std::sqrt(u * u + v * v);
      const float ring = std::clamp(1.0f - std::abs(d - 0.85f) / 0.1f, 0.0f, 1.0f);
      image.Set(x, y, {255, 255, 255, engine::SaturatingCast<std::uint8_t>(ring * 255.0f)});
    }
  }
  return image;
}

// The demo room: everything handed to the renderer once, then drawn each frame.
class DemoScene {
 public:
  explicit DemoScene(engine::IRenderer& renderer) {
    const glm::vec4 wall = Colour::Hex(0xF4E3C8);
    floor_ = renderer.CreateMesh(MeshBuilder::RoundedBox({9.0f, 0.3f, 13.0f}, 0.12f, Colour::Hex(0xF0C987)));
    rug_ = renderer.CreateMesh(MeshBuilder::RoundedBox({4.0f, 0.04f, 5.0f}, 0.02f, Colour::Hex(0x9FD0C7)));
    wallLong_ = renderer.CreateMesh(MeshBuilder::RoundedBox({0.35f, 0.7f, 13.0f}, 0.15f, wall));
    wallShort_ = renderer.CreateMesh(MeshBuilder::RoundedBox({9.0f, 0.7f, 0.35f}, 0.15f, wall));
    crate_ = renderer.CreateMesh(MeshBuilder::RoundedBox({0.8f, 0.8f, 0.8f}, 0.16f, glm::vec4(1.0f)));
    bed_ = renderer.CreateMesh(Bed());
    pad_ = renderer.CreateMesh(MeshBuilder::RoundedBox({1.6f, 0.08f, 1.6f}, 0.04f, glm::vec4(1.0f)));
    plant_ = renderer.CreateMesh(Plant());
    people_.push_back(
        renderer.CreateMesh(Person(Colour::Hex(0xE86A5C), Colour::Hex(0x4D6A8F), Colour::Hex(0x5B3A29))));
    people_.push_back(
        renderer.CreateMesh(Person(Colour::Hex(0x6BBF73), Colour::Hex(0x7A5C48), Colour::Hex(0xE8C26A))));
    ring_ = renderer.CreateTexture(RingImage(128));
  }

  void Fill(engine::RenderFrame& frame, float seconds) const {
    frame.Clear();
    frame.clearColour = Colour::Hex(0x8FD3E8);
    frame.camera.position = {0.0f, 16.5f, 11.5f};
    frame.camera.target = {0.0f, 0.0f, 0.4f};
    frame.camera.fovYDegrees = 42.0f;
    frame.sun.direction = {-0.45f, -1.0f, -0.55f};
    frame.sun.colour = Colour::Hex(0xFFF1DC);
    frame.sun.intensity = 0.8f;
    frame.sun.shadowStrength = 0.55f;
    frame.sun.shadowExtent = 22.0f;
    frame.ambient.sky = Colour::Hex(0xDCEBFF);
    frame.ambient.ground = Colour::Hex(0xE8C9A0);
    frame.ambient.intensity = 0.5f;

    const auto add = [&](engine::MeshHandle mesh, const glm::mat4& model, engine::Material material = {}) {
      frame.meshes.push_back({mesh, material, model});
    };
    add(floor_, At({0.0f, -0.15f, 0.0f}));
    add(rug_, At({-1.6f, 0.02f, -2.5f}));
    add(wallLong_, At({-4.5f, 0.35f, 0.0f}));
    add(wallLong_, At({4.5f, 0.35f, 0.0f}));
    add(wallShort_, At({0.0f, 0.35f, -6.5f}));
    add(wallShort_, glm::scale(At({-2.75f, 0.35f, 0.6f}), glm::vec3(0.4f, 1.0f, 1.0f)));
    const glm::vec4 crateColours[] = {Colour::Hex(0xF39C6B), Colour::Hex(0x7FB7E6), Colour::Hex(0xF6D55C)};
    for (int i = 0; i < 6; ++i) {
      engine::Material material;
      material.baseColour = crateColours[i % 3];
      add(crate_,
          At({2.6f + static_cast<float>(i % 2) * 0.95f, 0.4f, -5.5f + static_cast<float>(i / 2) * 0.95f},
             0.1f * static_cast<float>(i)),
          material);
    }
    add(bed_, At({-3.4f, 0.0f, -4.6f}));
    add(bed_, At({-3.4f, 0.0f, -2.4f}));
    add(plant_, At({3.2f, 0.0f, 4.6f}));
    add(plant_, At({-3.2f, 0.0f, 4.6f}));

    engine::Material padMaterial;
    padMaterial.baseColour = Colour::Hex(0xFFFFFF, 1.0f);
    padMaterial.fill = 0.45f + 0.1f * std::sin(seconds);
    padMaterial.fillColour = Colour::Hex(0x5CC96B);
    padMaterial.emissive = 0.25f;
    add(pad_, At({1.2f, 0.04f, 2.6f}), padMaterial);

    const float walk = seconds * 0.6f;
    add(people_[0], At({-0.8f + std::sin(walk) * 0.5f, 0.0f, 0.6f}, 0.6f));
    add(people_[1], At({2.0f, 0.0f, -1.4f}, -0.8f));
    add(people_[0], At({-1.2f, 0.0f, 3.6f}, 2.6f));

    frame.sprites.push_back({{1.2f, 0.1f, 2.6f},
                             {2.3f, 2.3f},
                             engine::WorldSprite::Facing::Ground,
                             ring_,
                             Colour::Hex(0xFFFFFF, 0.9f),
                             {0, 0, 1, 1},
                             seconds});
    for (int i = 0; i < 12; ++i) {
      const float a = static_cast<float>(i) * 0.52f + seconds;
      frame.particles.push_back(
          {{1.2f + std::cos(a) * 0.8f, 0.5f + 0.1f * static_cast<float>(i % 4), 2.6f + std::sin(a) * 0.8f},
           Colour::Hex(0xFFE27A, 0.9f),
           0.18f,
           0.0f,
           1.0f});
    }

    engine::WorldLabel price;
    price.position = {1.2f, 0.2f, 2.6f};
    price.designOffset = {0.0f, -150.0f};
    price.run = engine::TextRun::Plain("💵 250", 56.0f, glm::vec4(1.0f));
    price.run.outlineWidth = 5.0f;
    price.run.outlineColour = Colour::Hex(0x3B2A1E);
    frame.labels.push_back(price);
    engine::WorldLabel bubble;
    bubble.position = {2.0f, 1.6f, -1.4f};
    bubble.designOffset = {0.0f, -40.0f};
    bubble.run = engine::TextRun::Plain("😴", 40.0f, glm::vec4(1.0f));
    bubble.plateColour = Colour::Hex(0xFFFFFF, 0.95f);
    frame.labels.push_back(bubble);

    Interface(frame.ui);
  }

 private:
  static engine::Mesh Bed() {
    engine::Mesh bed;
    bed.Append(
        MeshBuilder::RoundedBox({1.2f, 0.35f, 2.0f}, 0.1f, Colour::Hex(0xB07A56), At({0.0f, 0.175f, 0.0f})),
        glm::mat4(1.0f));
    bed.Append(
        MeshBuilder::RoundedBox({1.1f, 0.18f, 1.9f}, 0.09f, Colour::Hex(0x8BB8F0), At({0.0f, 0.42f, 0.05f})),
        glm::mat4(1.0f));
    bed.Append(
        MeshBuilder::RoundedBox({0.8f, 0.14f, 0.4f}, 0.07f, Colour::Hex(0xFFFFFF), At({0.0f, 0.55f, -0.7f})),
        glm::mat4(1.0f));
    return bed;
  }

  static engine::Mesh Plant() {
    engine::Mesh plant;
    plant.Append(MeshBuilder::Cylinder(0.3f, 0.45f, Colour::Hex(0xD9774B), At({0.0f, 0.225f, 0.0f})),
                 glm::mat4(1.0f));
    plant.Append(MeshBuilder::Sphere(0.45f, Colour::Hex(0x5DB65E), At({0.0f, 0.85f, 0.0f}), 10, 6),
                 glm::mat4(1.0f));
    plant.Append(MeshBuilder::Cone(0.3f, 0.6f, Colour::Hex(0x4FA557), At({0.0f, 1.35f, 0.0f}), 8),
                 glm::mat4(1.0f));
    return plant;
  }

  static void Interface(engine::UiLayer& ui) {
    const glm::vec4 panel = Colour::Hex(0xFFF8EC, 0.96f);
    const glm::vec4 ink = Colour::Hex(0x3B2A1E);
    ui.Rect({{40.0f, 60.0f}, {520.0f, 140.0f}, panel, 60.0f, Colour::Hex(0xE0A458), 6.0f});
    engine::UiText money;
    money.position = {40.0f, 60.0f};
    money.size = {520.0f, 140.0f};
    money.run.spans = {{"💵 ", glm::vec4(0.0f), 0.9f}, {"12,480", glm::vec4(0.0f), 1.0f}};
    money.run.fontSize = 84.0f;
    money.run.colour = Colour::Hex(0xFFD24A);
    money.run.outlineColour = ink;
    money.run.outlineWidth = 7.0f;
    money.run.horizontal = engine::TextAlign::Centre;
    money.run.vertical = engine::TextAlign::Centre;
    ui.Text(money);

    ui.Rect({{600.0f, 60.0f}, {440.0f, 140.0f}, panel, 40.0f, Colour::Hex(0x7FB7E6), 6.0f});
    ui.Rect({{630.0f, 140.0f}, {380.0f, 34.0f}, Colour::Hex(0xE6DCCB), 17.0f});
    ui.Rect({{630.0f, 140.0f}, {250.0f, 34.0f}, Colour::Hex(0x5CC96B), 17.0f});
    engine::UiText level;
    level.position = {630.0f, 76.0f};
    level.size = {380.0f, 60.0f};
    level.run = engine::TextRun::Plain("Level 3  ⭐", 44.0f, ink);
    ui.Text(level);

    ui.Rect({{190.0f, 1640.0f}, {700.0f, 190.0f}, Colour::Hex(0x5CC96B), 95.0f, Colour::Hex(0x2F7D3B), 8.0f});
    engine::UiText button;
    button.position = {190.0f, 1640.0f};
    button.size = {700.0f, 180.0f};
    button.run = engine::TextRun::Plain("Open the shelter", 68.0f, glm::vec4(1.0f));
    button.run.outlineWidth = 5.0f;
    button.run.outlineColour = Colour::Hex(0x2F7D3B);
    button.run.horizontal = engine::TextAlign::Centre;
    button.run.vertical = engine::TextAlign::Centre;
    ui.Text(button);
  }

  engine::MeshHandle floor_, rug_, wallLong_, wallShort_, crate_, bed_, pad_, plant_;
  std::vector<engine::MeshHandle> people_;
  engine::TextureHandle ring_;
};

bool ParseSize(const std::string& text, glm::ivec2& size) {
  int w = 0;
  int h = 0;
  char x = 0;
  if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w <= 0 || h <= 0) {
    return false;
  }
  size = {w, h};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Shelter"};
  std::string sizeText = "540x960";
  bool headless = false;
  int frames = 0;
  std::string screenshot;
  app.set_version_flag("--version", std::string(SHELTER_VERSION));
  app.add_option("--size", sizeText, "Window size in pixels, WxH");
  app.add_flag("--headless", headless, "Run without a window");
  app.add_option("--frames", frames, "Stop after this many frames (0 runs until closed)");
  app.add_option("--screenshot", screenshot, "Save the last frame to this PNG file");
  bool checkContent = false;
  app.add_flag("--check-content", checkContent, "Check the content and exit (the viewer has none)");
  CLI11_PARSE(app, argc, argv);
  if (checkContent) return 0;

  glm::ivec2 size;
  if (!ParseSize(sizeText, size)) {
    std::fprintf(stderr, "shelter: --size wants WxH, such as 540x960, not '%s'\n", sizeText.c_str());
    return 2;
  }

  std::unique_ptr<platform::SdlWindow> window;
  std::unique_ptr<engine::IRenderer> renderer;
  if (headless) {
    renderer = std::make_unique<platform::HeadlessRenderer>(size);
    if (frames == 0) frames = 1;
  } else {
    platform::WindowOptions options;
    options.size = size;
    platform::WindowOpenResult opened = platform::SdlWindow::Open(options);
    if (!opened.window) {
      std::fprintf(stderr, "shelter: %s\n", opened.error.c_str());
      return 1;
    }
    window = std::move(opened.window);
    std::string error;
    renderer = platform::GlesRenderer::Create(*window, error);
    if (!renderer) {
      std::fprintf(stderr, "shelter: %s\n", error.c_str());
      return 1;
    }
  }

  DemoScene scene(*renderer);
  engine::RenderFrame frame;
  std::vector<engine::InputEvent> events;
  const auto start = std::chrono::steady_clock::now();
  bool running = true;
  for (int drawn = 0; running && (frames == 0 || drawn < frames); ++drawn) {
    if (window) {
      events.clear();
      window->PollEvents(events);
      for (const engine::InputEvent& event : events) {
        if (event.type == engine::InputEventType::QuitRequested ||
            (event.type == engine::InputEventType::KeyDown && event.key == "Escape")) {
          running = false;
        }
      }
      if (window->Minimised()) {
        window->WaitWhileMinimised();
        continue;
      }
    }
    const auto frameStart = std::chrono::steady_clock::now();
    const float seconds = std::chrono::duration<float>(frameStart - start).count();
    scene.Fill(frame, frames > 0 ? 1.0f : seconds);
    renderer->Draw(frame);
    if (window) window->Present();
    // Displays without vsync would otherwise spin a core flat out.
    if (frames == 0) std::this_thread::sleep_until(frameStart + std::chrono::milliseconds(16));
  }
  const engine::RenderStats stats = renderer->Stats();
  engine::Log::Info("[Viewer] Last frame: {} draw calls ({} shadow, {} interface), {} triangles",
                    stats.drawCalls, stats.shadowDrawCalls, stats.uiDrawCalls, stats.triangles);
  if (!screenshot.empty() && !renderer->SavePng(screenshot)) return 1;
  return 0;
}
