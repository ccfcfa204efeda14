#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

/// A mono buffer of samples being composed, with the few building blocks our sounds are made of.
/// Times are in seconds. A looping signal wraps what runs past its end back to its start, so a
/// note's tail carries over the seam and the loop has no click.
class Signal {
 public:
  static constexpr int kRate = 44100;

  Signal(double seconds, bool looping = false);

  enum class Wave { Sine, Triangle, Warm };

  /// A note of `seconds` (attack, then an exponential decay with time constant `decay`, fading out
  /// over its last part), its frequency gliding from `startHz` to `endHz`.
  void Tone(double at, double seconds, double startHz, double endHz, double gain, Wave wave, double attack,
            double decay);
  /// Low-passed noise whose cut-off glides between the given values, shaped by a smooth bump.
  void Noise(double at, double seconds, double startCutoffHz, double endCutoffHz, double gain,
             std::uint32_t seed);

  /// Scales everything so that the loudest sample is `peak`, and fades the ends of a one-shot.
  void Normalise(double peak);

  const std::vector<double>& Samples() const { return samples_; }

 private:
  void Add(std::size_t index, double value);

  std::vector<double> samples_;
  bool looping_;
};

}  // namespace soundgen
