/*
 * Mixes tones and filtered noise into a buffer of samples. Tone and Noise each work out one sample
 * at a time from an envelope and a source, and pass it to Add, which sums it with what is already
 * there and decides what happens past the end. Normalise rescales the finished mix, so it belongs
 * after the last sound.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

// Phase is counted in whole cycles, not radians. The triangle is -1 at phase 0 and 1 at phase 0.5,
// a quarter cycle behind the sine.
double Oscillator(Signal::Wave wave, double phase) {
  double sine = std::sin(2 * std::numbers::pi * phase);
  double cycle = phase - std::floor(phase);
  double triangle = 1 - 4 * std::fabs(cycle - 0.5);
  switch (wave) {
    case Signal::Wave::Sine:
      return sine;
    case Signal::Wave::Triangle:
      return triangle;
    case Signal::Wave::Warm:
      return 0.75 * sine + 0.25 * triangle;
  }
  return sine;
}

}  // namespace

Signal::Signal(double seconds, bool looping)
    : samples_(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0), looping_(looping) {}

// A one-shot drops whatever falls past its end, so a sound may be longer than the room left for
// it.
void Signal::Add(std::size_t index, double value) {
  if (looping_) {
    samples_[index % samples_.size()] += value;
  } else if (index < samples_.size()) {
    samples_[index] += value;
  }
}

void Signal::Tone(double at, double seconds, double startHz, double endHz, double gain, Wave wave,
                  double attack, double decay) {
  auto first = static_cast<std::size_t>(std::lround(at * kRate));
  auto count = static_cast<std::size_t>(std::lround(seconds * kRate));
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kRate;
    double progress = static_cast<double>(i) / static_cast<double>(count);
    // The glide moves by equal ratios, so both frequencies must be above zero. From 380 to 950 Hz
    // the halfway point is about 601 Hz, not 665.
    double hz = startHz * std::pow(endHz / startHz, progress);
    // Summing the phase step by step keeps the wave continuous while the frequency changes.
    phase += hz / kRate;
    double envelope = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    // The closing fade takes 30% of the note but at most 0.25 s: 0.021 s for a 0.07 s tap, 0.25 s
    // for a 2.3 s pad.
    double release = std::min(0.3 * seconds, 0.25);
    double left = seconds - t;
    if (left < release) envelope *= left / release;
    Add(first + i, gain * envelope * Oscillator(wave, phase));
  }
}

void Signal::Noise(double at, double seconds, double startCutoffHz, double endCutoffHz, double gain,
                   std::uint32_t seed) {
  auto first = static_cast<std::size_t>(std::lround(at * kRate));
  auto count = static_cast<std::size_t>(std::lround(seconds * kRate));
  std::uint32_t state = seed;
  double low = 0;
  double lower = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Relies on unsigned wrap-around; the same seed gives the same noise on each run.
    state = state * 1664525u + 1013904223u;
    double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
    double progress = static_cast<double>(i) / static_cast<double>(count);
    double cutoff = startCutoffHz + (endCutoffHz - startCutoffHz) * progress;
    double alpha = 1 - std::exp(-2 * std::numbers::pi * cutoff / kRate);
    low += alpha * (white - low);
    // A second identical filter in series cuts the highs more steeply than one alone.
    lower += alpha * (low - lower);
    double bump = std::sin(std::numbers::pi * progress);
    Add(first + i, gain * bump * bump * lower);
  }
}

void Signal::Normalise(double peak) {
  double loudest = 0;
  for (double sample : samples_) loudest = std::max(loudest, std::fabs(sample));
  // Silence has no peak to scale by, and dividing by it would fail.
  if (loudest <= 0) return;
  double scale = peak / loudest;
  for (double& sample : samples_) sample *= scale;
  // Fading a loop would leave a dip at the seam.
  if (looping_) return;
  // At most 220 samples, about 5 ms, and never over a quarter of the sound, so the two fades can't
  // meet.
  auto fade = std::min<std::size_t>(samples_.size() / 4, kRate / 200);
  for (std::size_t i = 0; i < fade; ++i) {
    double weight = static_cast<double>(i) / static_cast<double>(fade);
    samples_[i] *= weight;
    samples_[samples_.size() - 1 - i] *= weight;
  }
}

}  // namespace soundgen
