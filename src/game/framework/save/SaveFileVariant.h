#pragma once

namespace game {

/// Which save file a value goes to: the general file, the player's file, or the file of the
/// shelter whose scene is active at the moment of the call. Stored nowhere.
enum class SaveFileVariant { General = 0, Player = 1, FlopHouseSpecific = 2 };

}  // namespace game
