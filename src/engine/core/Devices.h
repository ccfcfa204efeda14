#pragma once

namespace engine {

class IStorage;
class IPreferences;
class IHaptics;
class ILinks;
class INetwork;
class IPublisher;
class IAudioDevice;
class AudioMixer;
class IRenderer;

/// What the game is handed of the device: chosen by the entry point (a window, or headless)
/// and by tests (scripted doubles). Any of them may be missing in a test; the renderer is
/// missing when nothing is drawn.
struct Devices {
  IStorage* storage = nullptr;
  IPreferences* preferences = nullptr;
  IHaptics* haptics = nullptr;
  ILinks* links = nullptr;
  INetwork* network = nullptr;
  IPublisher* publisher = nullptr;
  IAudioDevice* audio = nullptr;
  AudioMixer* mixer = nullptr;
  IRenderer* renderer = nullptr;
};

}  // namespace engine
