#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"
#include "support/TempContent.h"

namespace support {

/// The whole game in a test, without a window (see `GameRun`), booted on either the shipped
/// content or a few lines of the test's own.
class GameFixture : public testing::Test, public GameRun {
 protected:
  ~GameFixture() override { End(); }

  /// Boots on the game's own content and loads its first scene (or `scene`).
  void BootShipped(const std::string& scene = "") { ASSERT_TRUE(Start(SHELTER_CONTENT_DIR, scene)); }
  /// Boots on the test's own content: write files with `content.Write` first. A BuildList
  /// naming `scene` is written for it.
  void BootOwn(const std::string& scene);
  /// Ends the run and starts a new one on the same device (storage, preferences, clock).
  void Restart(const std::string& scene = "") { ASSERT_TRUE(GameRun::Restart(scene)); }

  TempContent content;
};

}  // namespace support
