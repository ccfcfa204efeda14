/*
 * Checks how the content folder is located from the path of the program, using small folder trees
 * made on disk. The search, the list of candidates and the lookup of the running program are
 * tested apart, so a failure points at one of the three.
 */
#include "game/boot/ContentFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace game {
namespace {

// Makes the parent folders first, since an ofstream can't create them. Touching BuildList.json/x
// therefore leaves BuildList.json as a folder.
void Touch(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "{}";
}

struct Layout {
  const char* what;
  std::vector<std::string> files;  // made under the folder
  std::string program;
  std::string expected;  // "" for none
};

TEST(ContentFolder, FindsTheBuildsOrTheInstalledContentOfTheProgram) {
  const std::vector<Layout> layouts = {
      {"a build folder", {"build/content/BuildList.json"}, "build/shelter", "build/content"},
      {"an installed tree",
       {"usr/share/shelter/content/BuildList.json"},
       "usr/bin/shelter",
       "usr/share/shelter/content"},
      {"the build's own beside an installed one",
       {"usr/bin/content/BuildList.json", "usr/share/shelter/content/BuildList.json"},
       "usr/bin/shelter",
       "usr/bin/content"},
      {"a folder without the build list", {"build/content/Client.json"}, "build/shelter", ""},
      {"a build list that is a folder", {"build/content/BuildList.json/x"}, "build/shelter", ""},
      {"nothing", {}, "opt/game/bin/shelter", ""},
  };
  for (const Layout& layout : layouts) {
    // A fresh folder for each layout keeps the files of one from satisfying the search of the
    // next. The program itself isn't created: Find gets just its path.
    support::TempFolder folder;
    for (const auto& file : layout.files) Touch(folder.Path() / file);
    auto found = ContentFolder::Find(folder.Path() / layout.program);
    if (layout.expected.empty()) {
      // The installed prefix of this build may hold real content; only a folder of ours is wrong.
      if (found) {
        // rfind from position 0 can match only at the start, so a result other than 0 means that
        // the path found lies outside the temporary folder.
        EXPECT_NE(found->string().rfind(folder.Path().string(), 0), 0u) << layout.what;
      }
    } else {
      ASSERT_TRUE(found.has_value()) << layout.what;
      EXPECT_EQ(*found, (folder.Path() / layout.expected).lexically_normal()) << layout.what;
    }
  }
}

TEST(ContentFolder, TriesBesideTheProgramFirstAndEachFolderOnce) {
  auto candidates = ContentFolder::Candidates("/somewhere/bin/shelter");
  ASSERT_GE(candidates.size(), 2u);
  EXPECT_EQ(candidates[0], std::filesystem::path("/somewhere/bin/content"));
  EXPECT_EQ(candidates[1], std::filesystem::path("/somewhere/share/shelter/content"));
  for (size_t i = 0; i < candidates.size(); ++i) {
    for (size_t j = i + 1; j < candidates.size(); ++j) EXPECT_NE(candidates[i], candidates[j]);
  }
}

TEST(ContentFolder, TheProgramIsTheRunningFileItself) {
  // A name that matches no file shows that the path comes from the running process and not from
  // the argument.
  auto program = ContentFolder::Program("no-such-name");
  EXPECT_TRUE(program.is_absolute());
  EXPECT_TRUE(std::filesystem::is_regular_file(program)) << program;
}

}  // namespace
}  // namespace game
