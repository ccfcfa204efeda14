/*
 * Adds the money, time, image, version and state components to the registry it is given, chaining
 * the calls so that a further type can join either statement.
 */
#include "game/kit/formatting/FormattingTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/kit/formatting/ChangeImage.h"
#include "game/kit/formatting/MoneyTextSetter.h"
#include "game/kit/formatting/TimeTextSetter.h"
#include "game/kit/formatting/UIStateController.h"
#include "game/kit/formatting/VersionTextController.h"

namespace game {

void RegisterFormattingTypes(engine::TypeRegistry& types) {
  types.Add<MoneyTextSetter>().Add<TimeTextSetter>().Add<ChangeImage>();
  types.Add<VersionTextController>().Add<UIStateController>();
}

}  // namespace game
