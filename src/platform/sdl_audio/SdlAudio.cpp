/*
 * Plays sounds and music through SDL_mixer, with channel 0 kept for music and the others for
 * effects. Load turns names into ids, Play picks a free channel and returns a voice id, and
 * IsPlaying and Stop check that id against the channel's present use. Gains are stored apart from
 * the group gains, so ApplyVolumes can work out all channel volumes again when a group changes.
 * State owns the chunks and the open device, and closes both when it is destroyed.
 */
#include "platform/sdl_audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"

namespace platform {
namespace {

// One channel is for music, which leaves 23 for effects. A voice id has 8 bits for the channel, so
// this must not exceed 256.
constexpr int kChannels = 24;
constexpr int kMusicChannel = 0;
constexpr int kSampleRate = 44100;

// SDL_mixer has one device per process, so Open refuses a second until State's destructor clears
// this.
bool deviceOpen = false;

float Sanitised(float value, float low, float high, float fallback) {
  // std::clamp passes NaN through, and rounding that to an integer has no defined result.
  if (std::isnan(value)) return fallback;
  return std::clamp(value, low, high);
}

int MixerVolume(float gain) {
  // SDL_mixer's full volume is 128, so a gain of 0.5 gives 64.
  return static_cast<int>(std::lround(Sanitised(gain, 0.0f, 1.0f, 0.0f) * MIX_MAX_VOLUME));
}

/// A copy of a sound played at another rate, with its own samples.
struct PitchedCopy {
  // The chunk points into this buffer without owning it, so the samples must live as long as the
  // chunk and must not be resized.
  std::vector<Sint16> samples;
  Mix_Chunk* chunk = nullptr;
};

struct Sound {
  std::string name;
  Mix_Chunk* chunk = nullptr;
  // Keyed by rate in percent.
  std::map<int, PitchedCopy> pitched;
};

}  // namespace

struct SdlAudio::State {
  std::filesystem::path contentFolder;
  int outputChannels = 2;
  // A sound's id is its index plus one, so entries must not be removed or reordered.
  std::vector<Sound> sounds;
  // Counts the plays on each channel, which tells a voice from a later one on the same channel.
  std::vector<std::uint32_t> generations = std::vector<std::uint32_t>(kChannels, 0);
  // Gains as asked for in Play, before the group gains are applied.
  std::vector<float> voiceGains = std::vector<float>(kChannels, 0);
  float musicGain = 1;
  std::array<float, engine::kAudioGroups.size()> groups{1, 1, 1};

  float Group(engine::AudioGroup group) const { return groups[static_cast<std::size_t>(group)]; }

  Mix_Chunk* ChunkAt(Sound& sound, float pitch);
  void ApplyVolumes();

  ~State() {
    // The mixer reads samples on its own thread, so playback stops before the chunks are freed.
    // The samples of pitched copies go later, with the members.
    Mix_HaltChannel(-1);
    for (auto& sound : sounds) {
      for (auto& [key, copy] : sound.pitched) Mix_FreeChunk(copy.chunk);
      Mix_FreeChunk(sound.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
  }
};

// Returns the sound resampled to the given rate, made on first use and then cached. Rates are
// rounded to whole percents from 50 to 200, so 1.234 shares the copy for 123, and a sound has at
// most 150 copies.
Mix_Chunk* SdlAudio::State::ChunkAt(Sound& sound, float pitch) {
  int key = static_cast<int>(std::lround(Sanitised(pitch, 0.5f, 2.0f, 1.0f) * 100.0f));
  if (key == 100) return sound.chunk;
  auto& cache = sound.pitched;
  if (auto found = cache.find(key); found != cache.end()) return found->second.chunk;
  // The mixer was opened for signed 16-bit samples, so every loaded chunk is in that format.
  const auto* source = reinterpret_cast<const Sint16*>(sound.chunk->abuf);
  // A frame is one sample for each output channel: 88200 bytes in stereo are 22050 frames.
  std::size_t frames = sound.chunk->alen / sizeof(Sint16) / static_cast<std::size_t>(outputChannels);
  // Blending needs two neighbouring frames, so a shorter sound plays unchanged.
  if (frames < 2) return sound.chunk;
  double step = key / 100.0;
  // The last output frame falls on or before the last source frame: 101 frames at step 2 give 51,
  // the last read at position 100.
  auto outFrames = static_cast<std::size_t>(static_cast<double>(frames - 1) / step) + 1;
  PitchedCopy copy;
  copy.samples.resize(outFrames * static_cast<std::size_t>(outputChannels));
  for (std::size_t frame = 0; frame < outFrames; ++frame) {
    double position = static_cast<double>(frame) * step;
    auto first = std::min(static_cast<std::size_t>(position), frames - 1);
    std::size_t second = std::min(first + 1, frames - 1);
    // The fraction between two frames: position 2.5 between samples 100 and 200 gives 150. The
    // result lies between its neighbours, so it fits 16 bits.
    double blend = position - static_cast<double>(first);
    for (int channel = 0; channel < outputChannels; ++channel) {
      double a = source[first * static_cast<std::size_t>(outputChannels) + static_cast<std::size_t>(channel)];
      double b =
          source[second * static_cast<std::size_t>(outputChannels) + static_cast<std::size_t>(channel)];
      copy.samples[frame * static_cast<std::size_t>(outputChannels) + static_cast<std::size_t>(channel)] =
          static_cast<Sint16>(std::lround(a + (b - a) * blend));
    }
  }
  copy.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(copy.samples.data()),
                                 static_cast<Uint32>(copy.samples.size() * sizeof(Sint16)));
  // Falls back to the normal rate and caches nothing, so the next call tries again.
  if (!copy.chunk) return sound.chunk;
  // Moving the vector keeps its buffer where it is, so the chunk's pointer stays good inside the
  // map.
  return cache.emplace(key, std::move(copy)).first->second.chunk;
}

void SdlAudio::State::ApplyVolumes() {
  float master = Group(engine::AudioGroup::Master);
  Mix_Volume(kMusicChannel, MixerVolume(musicGain * master * Group(engine::AudioGroup::Music)));
  for (int channel = 1; channel < kChannels; ++channel) {
    Mix_Volume(channel, MixerVolume(voiceGains[static_cast<std::size_t>(channel)] * master *
                                    Group(engine::AudioGroup::Effects)));
  }
}

SdlAudio::SdlAudio(std::unique_ptr<State> state) : state_(std::move(state)) {}

SdlAudio::~SdlAudio() = default;

std::unique_ptr<SdlAudio> SdlAudio::Open(std::filesystem::path contentFolder, std::string* error) {
  auto fail = [&](std::string reason) -> std::unique_ptr<SdlAudio> {
    if (error) *error = std::move(reason);
    return nullptr;
  };
  if (deviceOpen) return fail("the audio output is already open");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(SDL_GetError());
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    // Copied before the subsystem stops, which could change the error text.
    std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail(reason);
  }
  // Set before State exists, because State's destructor is what clears it.
  deviceOpen = true;
  auto state = std::make_unique<State>();
  state->contentFolder = std::move(contentFolder);
  int frequency = 0;
  Uint16 format = 0;
  // Reads back the channel count the device really has, which ChunkAt needs to step through
  // frames.
  Mix_QuerySpec(&frequency, &format, &state->outputChannels);
  Mix_AllocateChannels(kChannels);
  // Keeps channel 0 out of the automatic choice in Play, so an effect cannot replace the music.
  Mix_ReserveChannels(1);
  state->ApplyVolumes();
  if (error) error->clear();
  return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(state)));
}

std::unique_ptr<engine::IAudioDevice> SdlAudio::OpenOrSilent(const std::filesystem::path& contentFolder,
                                                             bool headless) {
  if (headless) return std::make_unique<engine::SilentAudioDevice>(contentFolder);
  std::string error;
  if (auto device = Open(contentFolder, &error)) return device;
  engine::Log::Warning("[SdlAudio] No audio output, the game plays silently: {}", error);
  return std::make_unique<engine::SilentAudioDevice>(contentFolder);
}

engine::SoundId SdlAudio::Load(std::string_view name) {
  auto& sounds = state_->sounds;
  // A name already loaded gives back its first id without reading the file again. Failed loads are
  // not remembered, so they are tried and logged each time.
  auto known =
      std::find_if(sounds.begin(), sounds.end(), [&](const Sound& sound) { return sound.name == name; });
  if (known != sounds.end()) return engine::SoundId{static_cast<std::uint32_t>(known - sounds.begin() + 1)};
  if (!engine::IsSoundName(name)) {
    engine::Log::Error("[SdlAudio] '{}' is not a sound name", name);
    return {};
  }
  auto file = state_->contentFolder / "sounds" / (std::string(name) + ".wav");
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    engine::Log::Error("[SdlAudio] No sound '{}' at {}: {}", name, file.string(), Mix_GetError());
    return {};
  }
  sounds.push_back(Sound{std::string(name), chunk, {}});
  return engine::SoundId{static_cast<std::uint32_t>(sounds.size())};
}

engine::VoiceId SdlAudio::Play(engine::SoundId sound, float gain, float pitch) {
  if (!sound.Valid() || sound.value > state_->sounds.size()) return {};
  Mix_Chunk* chunk = state_->ChunkAt(state_->sounds[sound.value - 1], pitch);
  // Picks a free effects channel. When all are busy the sound is dropped and an empty id returned.
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) return {};
  auto index = static_cast<std::size_t>(channel);
  state_->voiceGains[index] = Sanitised(gain, 0.0f, 1.0f, 0.0f);
  Mix_Volume(channel, MixerVolume(state_->voiceGains[index] * state_->Group(engine::AudioGroup::Master) *
                                  state_->Group(engine::AudioGroup::Effects)));
  std::uint32_t generation = ++state_->generations[index];
  // Generation 3 on channel 5 gives 3 * 256 + 5 = 773, which IsPlaying splits back into the two.
  return engine::VoiceId{(std::uint64_t{generation} << 8) | static_cast<std::uint64_t>(channel)};
}

bool SdlAudio::IsPlaying(engine::VoiceId voice) const {
  if (!voice.Valid()) return false;
  auto channel = static_cast<int>(voice.value & 0xff);
  auto generation = static_cast<std::uint32_t>(voice.value >> 8);
  // Music has no voice id, so channel 0 is refused along with numbers out of range.
  if (channel <= kMusicChannel || channel >= kChannels) return false;
  // Once a channel is reused its count has moved on, so an older id reads as finished, and Stop
  // leaves the new sound alone.
  return state_->generations[static_cast<std::size_t>(channel)] == generation && Mix_Playing(channel);
}

void SdlAudio::Stop(engine::VoiceId voice) {
  if (IsPlaying(voice)) Mix_HaltChannel(static_cast<int>(voice.value & 0xff));
}

// An unknown track leaves the current music running. Otherwise the track replaces it, looping
// without end, with the volume set before the first sample plays.
void SdlAudio::PlayMusic(engine::SoundId track, float gain) {
  if (!track.Valid() || track.value > state_->sounds.size()) return;
  state_->musicGain = Sanitised(gain, 0.0f, 1.0f, 0.0f);
  state_->ApplyVolumes();
  Mix_PlayChannel(kMusicChannel, state_->sounds[track.value - 1].chunk, -1);
}

bool SdlAudio::IsMusicPlaying() const { return Mix_Playing(kMusicChannel) != 0; }

void SdlAudio::StopMusic() { Mix_HaltChannel(kMusicChannel); }

// Stops the music as well as the effects.
void SdlAudio::StopAll() { Mix_HaltChannel(-1); }

void SdlAudio::SetGroupGain(engine::AudioGroup group, float gain) {
  state_->groups[static_cast<std::size_t>(group)] = Sanitised(gain, 0.0f, 1.0f, 0.0f);
  // Takes effect at once on what is already playing.
  state_->ApplyVolumes();
}

}  // namespace platform
