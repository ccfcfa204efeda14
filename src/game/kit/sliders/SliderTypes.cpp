/*
 * Adds the slider, progress bar and progress text types to the type registry; CountSlider, a base
 * for other sliders, is not among them.
 */
#include "game/kit/sliders/SliderTypes.h"

#include "engine/reflect/Schema.h"
#include "game/kit/sliders/MaterialProgressBar.h"
#include "game/kit/sliders/Old_ProgressBar.h"
#include "game/kit/sliders/ProgressBar.h"
#include "game/kit/sliders/ProgressText.h"
#include "game/kit/sliders/SmoothSliderBase.h"

namespace game {

void RegisterSliderTypes(engine::TypeRegistry& types) {
  // ProgressBar precedes ProgressBarWithTween, which derives from it.
  types.Add<SmoothSlider>().Add<ProgressBar>().Add<ProgressBarWithTween>();
  types.Add<ProgressText>().Add<Old_ProgressBar>().Add<MaterialProgressBar>();
}

}  // namespace game
