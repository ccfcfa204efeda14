/*
 * Boots a test's own content through a build list that names just the requested scene.
 */
#include "support/GameFixture.h"

namespace support {

void GameFixture::BootOwn(const std::string& scene) {
  content.Write("BuildList", {{"type", "BuildList"}, {"scenes", {scene}}});
  ASSERT_TRUE(Start(content.root(), scene));
}

}  // namespace support
