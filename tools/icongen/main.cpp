// Draws the game's icon at the sizes a desktop asks for: `shelter_icongen OUTPUT_FOLDER`
// writes OUTPUT_FOLDER/SIZExSIZE/shelter.png for each size.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "IconPainter.h"
#include "PngFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  for (int size : {48, 128, 256}) {
    std::string name = std::to_string(size) + "x" + std::to_string(size);
    std::filesystem::path folder = std::filesystem::path(argv[1]) / name;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    auto path = folder / "shelter.png";
    if (error || !icongen::PngFile::Write(path, size, size, icongen::IconPainter::Paint(size))) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
