#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the sliders and progress bars nameable by content.
void RegisterSliderTypes(engine::TypeRegistry& types);

}  // namespace game
