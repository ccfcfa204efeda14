/*
 * Holds one function per sound effect and the table that pairs each with its name. A recipe sizes
 * a Signal, layers tones and noise into it, and calls Normalise last. The gains inside a recipe
 * therefore only balance its layers against each other, while the peak given to Normalise sets how
 * loud the sound is beside the others, from 0.2 for Step to 0.4 for CashRegister and LevelUp.
 */
#include "SoundBook.h"

#include <cmath>

#include "MusicTrack.h"

namespace soundgen {
namespace {

using Wave = Signal::Wave;

double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Signal UiTap() {
  Signal s(0.07);
  s.Tone(0, 0.07, 1400, 1250, 1.0, Wave::Sine, 0.002, 0.015);
  s.Tone(0, 0.04, 2800, 2500, 0.2, Wave::Sine, 0.002, 0.008);
  s.Normalise(0.3);
  return s;
}

// The second, higher note enters at 0.04 s, before the first ends at 0.07 s, and runs to the end
// of the buffer.
Signal Coin() {
  Signal s(0.16);
  s.Tone(0, 0.07, Note(83), Note(83), 0.8, Wave::Warm, 0.003, 0.03);
  s.Tone(0.04, 0.12, Note(88), Note(88), 1.0, Wave::Warm, 0.003, 0.04);
  s.Normalise(0.32);
  return s;
}

Signal CashRegister() {
  Signal s(0.7);
  s.Noise(0, 0.05, 3000, 1500, 0.6, 11);
  s.Tone(0.0, 0.06, 180, 120, 0.5, Wave::Sine, 0.002, 0.02);
  for (int midi : {84, 88, 91}) {
    s.Tone(0.05, 0.65, Note(midi), Note(midi), 0.5, Wave::Sine, 0.004, 0.18);
    // A faint partial at 2.76 times the note, not a whole multiple, gives each tone a metallic,
    // bell-like edge that dies away sooner than the note.
    s.Tone(0.05, 0.3, Note(midi) * 2.76, Note(midi) * 2.76, 0.08, Wave::Sine, 0.002, 0.05);
  }
  s.Normalise(0.4);
  return s;
}

Signal Pop() {
  Signal s(0.13);
  s.Tone(0, 0.13, 380, 950, 1.0, Wave::Sine, 0.004, 0.04);
  s.Normalise(0.35);
  return s;
}

Signal Whoosh() {
  Signal s(0.55);
  s.Noise(0, 0.55, 400, 2200, 1.0, 23);
  // Starts later and ends sooner than the first layer, yet both swell to their peak at 0.275 s.
  // The different seed keeps the two noises from being copies.
  s.Noise(0.05, 0.45, 250, 900, 0.6, 29);
  s.Normalise(0.25);
  return s;
}

Signal Step() {
  Signal s(0.1);
  s.Noise(0, 0.06, 900, 400, 0.8, 37);
  s.Tone(0, 0.1, 130, 90, 0.7, Wave::Sine, 0.003, 0.025);
  s.Normalise(0.2);
  return s;
}

Signal LevelUp() {
  Signal s(1.1);
  int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    double at = 0.1 * i;
    double length = 1.1 - at;
    // Each note starts 0.1 s after the one before and rings to the end at 1.1 s; the last decays
    // more slowly, so it lingers.
    s.Tone(at, length, Note(notes[i]), Note(notes[i]), 1.0, Wave::Warm, 0.006, i == 3 ? 0.3 : 0.15);
    s.Tone(at, length * 0.6, Note(notes[i] + 12), Note(notes[i] + 12), 0.15, Wave::Sine, 0.004, 0.08);
  }
  s.Normalise(0.4);
  return s;
}

Signal Error() {
  Signal s(0.36);
  s.Tone(0, 0.16, 330, 260, 1.0, Wave::Warm, 0.008, 0.06);
  s.Tone(0.15, 0.21, 250, 190, 1.0, Wave::Warm, 0.008, 0.08);
  s.Normalise(0.33);
  return s;
}

Signal Pickup() {
  Signal s(0.13);
  s.Tone(0, 0.13, 620, 1050, 1.0, Wave::Warm, 0.004, 0.05);
  s.Normalise(0.3);
  return s;
}

Signal Drop() {
  Signal s(0.16);
  s.Tone(0, 0.16, 720, 340, 1.0, Wave::Warm, 0.004, 0.05);
  s.Tone(0.02, 0.08, 140, 100, 0.5, Wave::Sine, 0.003, 0.02);
  s.Normalise(0.3);
  return s;
}

Signal Alarm() {
  Signal s(1.3);
  for (int i = 0; i < 6; ++i) {
    double hz = Note(i % 2 == 0 ? 81 : 76);
    // Six beeps alternate between 880 and about 659 Hz and fill 1.2 s, leaving 0.1 s of silence at
    // the end.
    s.Tone(0.2 * i, 0.2, hz, hz, 1.0, Wave::Warm, 0.02, 0.12);
  }
  s.Normalise(0.3);
  return s;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. Names become file names, so they must be unique.
const std::vector<Recipe>& SoundBook::Recipes() {
  static const std::vector<Recipe> recipes{
      {"ui_tap", UiTap},     {"coin", Coin},     {"cash_register", CashRegister},
      {"pop", Pop},          {"whoosh", Whoosh}, {"step", Step},
      {"level_up", LevelUp}, {"error", Error},   {"pickup", Pickup},
      {"drop", Drop},        {"alarm", Alarm},   {"music", MusicTrack::Make},
  };
  return recipes;
}

}  // namespace soundgen
