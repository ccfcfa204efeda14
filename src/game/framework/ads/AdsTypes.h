#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Adds the ad and idle-guard components and assets that content may name.
void RegisterAdsTypes(engine::TypeRegistry& types);

}  // namespace game
