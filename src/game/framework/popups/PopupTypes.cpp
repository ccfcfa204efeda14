/*
 * Chains the registration of the interface components, then of the popup models and the notice
 * controller, into the one registry it is given.
 */
#include "game/framework/popups/PopupTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/framework/popups/BaseModel.h"
#include "game/framework/popups/BasePopupModel.h"
#include "game/framework/popups/NoticePopupController.h"

namespace game {

void RegisterPopupTypes(engine::TypeRegistry& types) {
  using namespace engine;
  types.Add<Canvas>().Add<RectTransform>().Add<CanvasGroup>().Add<ImageView>().Add<Label>();
  types.Add<Button>().Add<Toggle>().Add<Slider>().Add<ScrollView>();
  types.Add<VerticalLayout>().Add<HorizontalLayout>().Add<ContentSizeFitter>();
  // Base models are added beside the models derived from them. A new popup that content is to name
  // needs both its model and its controller added, as the notice pair below has.
  types.Add<BaseModel>().Add<BasePopupModel>().Add<NoPopupModel>();
  types.Add<NoticePopupModel>().Add<NoticePopupController>();
}

}  // namespace game
