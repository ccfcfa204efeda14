/*
 * Declares the single call that makes the incident types known to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterIncidentTypes(engine::TypeRegistry& types);

}  // namespace game
