/*
 * Builds a small interface in a bare world and plays a finger on it. `Element` creates and places
 * each object below the canvas, and the other builders add components to what it returns. The
 * pointer helpers convert design points with `ToScreen` and step the world after each press, move
 * and release, so that each gets a frame of its own.
 */
#include "support/UiFixture.h"

#include "engine/render/Colour.h"

namespace support {

using namespace engine;

// The references depend on `world` being declared first, as members are initialised in declaration
// order.
UiFixture::UiFixture(glm::vec2 screen)
    : input(world.GetSystem<Input>()),
      ui(world.GetSystem<UiSystem>()),
      canvas(UiSystem::CreateElement(world, "Canvas", nullptr).AddComponent<Canvas>()) {
  input.SetScreenSize(screen);
  ui.ForceLayout();
}

RectTransform& UiFixture::Element(const std::string& name, glm::vec2 anchor, glm::vec2 size,
                                  glm::vec2 position, Object* parent) {
  Object& object = UiSystem::CreateElement(world, name, parent != nullptr ? parent : &canvas.object());
  auto& rect = *object.GetComponent<RectTransform>();
  rect.Place(anchor, size, position);
  // With the pivot at the anchor, `position` is the offset between the same relative point of
  // parent and element.
  rect.pivot = anchor;
  return rect;
}

ImageView& UiFixture::Panel(const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                            Object* parent) {
  auto& image = Element(name, anchor, size, position, parent).object().AddComponent<ImageView>();
  image.colour = Colour::Hex(0xFFF4E0);
  image.cornerRadius = 32;
  return image;
}

Button& UiFixture::AddButton(const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                             Object* parent) {
  ImageView& face = Panel(name, anchor, size, position, parent);
  auto& button = face.object().AddComponent<Button>();
  // All buttons of a fixture add to the same counter.
  button.onClick.AddListener([this] { ++clicks; });
  RectTransform& caption = Element(name + "Label", {0.5f, 0.5f}, size, {}, &face.object());
  // The caption fills its button, whatever size it was created with.
  caption.Stretch();
  caption.object().AddComponent<Label>().text = name;
  return button;
}

Slider& UiFixture::AddSlider(const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                             Object* parent) {
  ImageView& track = Panel(name, anchor, size, position, parent);
  RectTransform& fill = Element(name + "Fill", {0.0f, 0.0f}, {0.0f, 0.0f}, {}, &track.object());
  // The fill lies over the track; it must not take the pointer, which is meant for the slider on
  // the track.
  fill.object().AddComponent<ImageView>().raycastTarget = false;
  auto& slider = track.object().AddComponent<Slider>();
  slider.fillRect = &fill;
  // Writes the current value back now that the fill is attached, without telling listeners.
  slider.SetValueWithoutNotify(slider.value());
  return slider;
}

void UiFixture::Resize(glm::vec2 screen) {
  input.SetScreenSize(screen);
  // Lays out at once, so that points converted before the next frame already use the new size.
  ui.ForceLayout();
}

void UiFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
}

void UiFixture::Tap(glm::vec2 design, int pointer) {
  input.Press(ToScreen(design), pointer);
  Step();
  input.Release(ToScreen(design), pointer);
  Step();
}

void UiFixture::Drag(glm::vec2 from, glm::vec2 to, int frames, int pointer) {
  input.Press(ToScreen(from), pointer);
  Step();
  // Starts at 1 because the press was already at `from`. Five frames move to 20, 40, 60, 80 and
  // 100 % of the way; with zero frames the pointer is released at `to` without a move.
  for (int i = 1; i <= frames; ++i) {
    input.Move(ToScreen(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames))), pointer);
    Step();
  }
  input.Release(ToScreen(to), pointer);
  Step();
}

// The panel has to be initialised first, since the other three are created as its children. The
// closing step runs one frame with everything in place.
SampleScreen::SampleScreen(UiFixture& ui)
    : panel(ui.Panel("Panel", {0.5f, 0.5f}, {800, 900})),
      title([&]() -> Label& {
        RectTransform& rect = ui.Element("Title", {0.5f, 0.0f}, {700, 120}, {0, 40}, &panel.object());
        Label& label = rect.object().AddComponent<Label>();
        label.text = "<color=gold>Shelter</color> settings";
        return label;
      }()),
      play(ui.AddButton("Play", {0.5f, 0.5f}, {400, 160}, {}, &panel.object())),
      volume(ui.AddSlider("Volume", {0.5f, 1.0f}, {600, 60}, {0, -80}, &panel.object())) {
  ui.Step();
}

}  // namespace support
