/*
 * Registers the tag asset, the component that holds tags and the connecting component.
 */
#include "game/kit/tags/TagTypes.h"

#include "engine/reflect/Schema.h"
#include "game/kit/tags/ConnectController.h"
#include "game/kit/tags/Tags.h"

namespace game {

void RegisterTagTypes(engine::TypeRegistry& types) { types.Add<Tag>().Add<Tags>().Add<ConnectController>(); }

}  // namespace game
