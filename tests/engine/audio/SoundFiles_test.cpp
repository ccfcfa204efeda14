/*
 * Reads the WAV files of the content folder back and holds them to limits on length, loudness and
 * smoothness. ReadWave walks a file's chunks into a Wave, taking numbers through Little, and Peak
 * and LargestStep then measure the samples. A file that cannot be read yields a Wave without
 * samples, so both tests assert that there are some before they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

/// The part of a WAV file these checks need: its format and its samples scaled to [-1, 1].
struct Wave {
  int format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<double> samples;

  // Counts samples of all channels together, so this is the playing time only for one channel:
  // 22050 samples at a rate of 44100 give 0.5.
  double Seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0; }
};

// Goes from the highest byte down, so the bytes 44 AC 00 00 end as 0xAC44, which is 44100. Without
// the cast to unsigned char, a byte such as AC could turn negative and set all the bits above it.
// The caller makes sure that the bytes are there.
std::uint32_t Little(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

Wave ReadWave(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), {});
  Wave wave;
  // A file that does not open leaves `bytes` empty and ends here too.
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return wave;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::string id = bytes.substr(at, 4);
    std::size_t size = Little(bytes, at + 4, 4);
    std::size_t body = at + 8;
    // A chunk that claims more than the file holds ends the walk; what was read before it is kept.
    if (body + size > bytes.size()) break;
    if (id == "fmt ") {
      wave.format = static_cast<int>(Little(bytes, body, 2));
      wave.channels = static_cast<int>(Little(bytes, body + 2, 2));
      wave.rate = static_cast<int>(Little(bytes, body + 4, 4));
      wave.bits = static_cast<int>(Little(bytes, body + 14, 2));
    } else if (id == "data") {
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        // Through int16_t the bytes FF FF become -1 and not 65535. Dividing by 32768 puts the
        // lowest value at exactly -1.
        auto value = static_cast<std::int16_t>(Little(bytes, body + i, 2));
        wave.samples.push_back(value / 32768.0);
      }
    }
    // Chunks start at even offsets: a body of 5 bytes has a pad byte after it, so the next chunk
    // begins 6 bytes on.
    at = body + size + (size & 1);
  }
  return wave;
}

double Peak(const std::vector<double>& samples) {
  double peak = 0;
  for (double sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

double LargestStep(const std::vector<double>& samples) {
  double largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    largest = std::max(largest, std::fabs(samples[i] - samples[i - 1]));
  return largest;
}

TEST(SoundFiles, AreShortSoftAndFreeOfClicks) {
  struct Case {
    const char* name;
    double shortest;
    double longest;
  };
  const Case cases[] = {
      {"ui_tap", 0.03, 0.15}, {"coin", 0.05, 0.25}, {"cash_register", 0.3, 1.0}, {"pop", 0.05, 0.25},
      {"whoosh", 0.3, 0.8},   {"step", 0.05, 0.2},  {"level_up", 0.6, 1.5},      {"error", 0.2, 0.5},
      {"pickup", 0.05, 0.25}, {"drop", 0.05, 0.25}, {"alarm", 0.8, 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Wave wave =
        ReadWave(std::filesystem::path(SHELTER_CONTENT_DIR) / "sounds" / (std::string(c.name) + ".wav"));
    // Guards front() and back() below, which need at least one sample. It leaves the whole test,
    // so the cases after a failing one are not run.
    ASSERT_FALSE(wave.samples.empty());
    EXPECT_EQ(wave.format, 1);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.rate, 44100);
    EXPECT_EQ(wave.bits, 16);
    EXPECT_GE(wave.Seconds(), c.shortest);
    EXPECT_LE(wave.Seconds(), c.longest);
    double peak = Peak(wave.samples);
    EXPECT_GE(peak, 0.1) << "audible";
    EXPECT_LE(peak, 0.5) << "at least 6 dB of headroom, so several at once do not clip";
    EXPECT_LT(std::fabs(wave.samples.front()), 0.005) << "starts from silence";
    EXPECT_LT(std::fabs(wave.samples.back()), 0.005) << "ends in silence";
    EXPECT_LT(LargestStep(wave.samples), 0.2) << "no clicks";
  }
}

TEST(SoundFiles, MusicLoopsWithoutASeam) {
  Wave music = ReadWave(std::filesystem::path(SHELTER_CONTENT_DIR) / "sounds" / "music.wav");
  ASSERT_FALSE(music.samples.empty());
  EXPECT_GE(music.Seconds(), 20);
  EXPECT_LE(music.Seconds(), 30);
  EXPECT_LE(Peak(music.samples), 0.5);
  EXPECT_LT(LargestStep(music.samples), 0.1);
  EXPECT_LT(std::fabs(music.samples.back() - music.samples.front()), 0.05) << "the end runs into the start";

  // Never silent for long: every second of the loop has sound in it.
  for (std::size_t second = 0; second + 1 < static_cast<std::size_t>(music.Seconds()); ++second) {
    std::vector<double> part(music.samples.begin() + static_cast<std::ptrdiff_t>(second * 44100),
                             music.samples.begin() + static_cast<std::ptrdiff_t>((second + 1) * 44100));
    EXPECT_GT(Peak(part), 0.05) << "second " << second;
  }
}

}  // namespace
