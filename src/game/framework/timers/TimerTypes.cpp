#include "game/framework/timers/TimerTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/timers/SpawnNotifyController.h"
#include "game/framework/timers/TimersByOffersController.h"

namespace game {

void RegisterTimerTypes(engine::TypeRegistry& types) {
  // The interface elements the corner panel and its timers are built from.
  types.Add<engine::RectTransform>()
      .Add<engine::ImageView>()
      .Add<engine::Label>()
      .Add<engine::VerticalLayout>();
  types.Add<engine::Canvas>();
  types.Add<SpawnNotifyController>().Add<TimersByOffersController>();
}

}  // namespace game
