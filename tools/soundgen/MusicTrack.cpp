/*
 * Builds the looping music by adding layers of tones into one Signal. The first loop walks the
 * bars and lays down pads, bass and plucks from the bar's chord; the second lays a 16-beat phrase
 * over each group of four bars. Tones simply add up, so the layers can come in any order, but
 * Normalise has to follow the last of them.
 */
#include "MusicTrack.h"

#include <array>
#include <cmath>
#include <vector>

namespace soundgen {
namespace {

using Wave = Signal::Wave;

// Seconds per beat. At four beats a bar, 12 bars last 24 seconds, which the melody's three cycles
// of 16 beats fill exactly; change the bar and cycle counts together.
constexpr double kBeat = 0.5;
constexpr int kBars = 12;

// Equal temperament: 69 gives 440 Hz and 12 steps double it, so 81 gives 880 Hz.
double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

struct Chord {
  int bass;
  std::array<int, 3> pad;
};

struct MelodyNote {
  double beat;
  double beats;
  int midi;
};

// C, G, A minor, F.
constexpr std::array<Chord, 4> kChords{{
    {48, {60, 64, 67}},
    {43, {59, 62, 67}},
    {45, {60, 64, 69}},
    {41, {60, 65, 69}},
}};

const std::vector<MelodyNote>& Phrase(int which) {
  static const std::vector<MelodyNote> first{
      {0, 1, 76},    {1, 1, 79},      {2, 0.5, 81},  {2.5, 0.5, 79},  {3, 1, 76},   // C
      {4, 1, 74},    {5, 1, 79},      {6, 1.5, 74},  {7.5, 0.5, 71},                // G
      {8, 1, 72},    {9, 1, 76},      {10, 0.5, 81}, {10.5, 0.5, 79}, {11, 1, 76},  // Am
      {12, 1.5, 77}, {13.5, 0.5, 76}, {14, 2, 72},                                  // F
  };
  static const std::vector<MelodyNote> second{
      {0, 0.5, 79}, {0.5, 0.5, 81}, {1, 1, 84},     {2, 1, 81},  {3, 1, 79},  // C
      {4, 1, 79},   {5, 0.5, 81},   {5.5, 0.5, 79}, {6, 2, 74},               // G
      {8, 1, 76},   {9, 1, 81},     {10, 1, 84},    {11, 1, 81},              // Am
      {12, 1, 81},  {13, 1, 77},    {14, 1, 76},    {15, 1, 74},              // F
  };
  return which == 1 ? second : first;
}

}  // namespace

Signal MusicTrack::Make() {
  Signal s(kBars * 4 * kBeat, true);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[static_cast<std::size_t>(bar % 4)];
    double start = bar * 4 * kBeat;
    for (int midi : chord.pad) {
      // A pad lasts 4.6 beats in a 4-beat bar, so it overlaps the next chord by 0.3 s; in the last
      // bar that tail wraps round to the start.
      s.Tone(start, 4.6 * kBeat, Note(midi), Note(midi), 0.09, Wave::Warm, 0.25, 1.6);
    }
    for (int beat : {0, 2}) {
      s.Tone(start + beat * kBeat, 1.8 * kBeat, Note(chord.bass), Note(chord.bass), 0.2, Wave::Sine, 0.01,
             0.5);
    }
    for (int beat = 0; beat < 4; ++beat) {
      for (int midi : chord.pad) {
        double at = start + (beat + 0.5) * kBeat;
        s.Tone(at, 0.4 * kBeat, Note(midi + 12), Note(midi + 12), 0.035, Wave::Sine, 0.004, 0.06);
      }
    }
  }
  for (int cycle = 0; cycle < 3; ++cycle) {
    double start = cycle * 16 * kBeat;
    for (const MelodyNote& note : Phrase(cycle)) {
      double hz = Note(note.midi);
      s.Tone(start + note.beat * kBeat, note.beats * kBeat, hz, hz, 0.22, Wave::Warm, 0.012, 0.5);
    }
  }
  s.Normalise(0.4);
  return s;
}

}  // namespace soundgen
