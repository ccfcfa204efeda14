/*
 * Returns the version text that the build defines as SHELTER_VERSION.
 */
#include "game/boot/ApplicationVersion.h"

namespace game {

std::string ApplicationVersion::Version() const { return SHELTER_VERSION; }

}  // namespace game
