#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace game {

/// Registers the remote-override types that content names.
void RegisterRemoteTypes(engine::TypeRegistry& types);

}  // namespace game
