// Synthesises the game's sounds into a folder: `shelter_soundgen OUTPUT_FOLDER`.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "SoundBook.h"
#include "WaveFile.h"

// Makes the output folder, then renders each recipe and writes it as a WAV named after it. It
// stops at the first failure, leaving earlier files in place. Exit codes are 2 for wrong
// arguments, 1 for a failed folder or file, and 0 for success.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  std::filesystem::path folder(argv[1]);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "cannot make %s: %s\n", folder.c_str(), error.message().c_str());
    return 1;
  }
  for (const auto& recipe : soundgen::SoundBook::Recipes()) {
    auto path = folder / (recipe.name + ".wav");
    if (!soundgen::WaveFile::Write(path, recipe.make().Samples(), soundgen::Signal::kRate)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
