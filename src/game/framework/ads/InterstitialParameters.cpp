/*
 * Finds a placement's name by walking the list piece by piece, without copying it.
 */
#include "game/framework/ads/InterstitialParameters.h"

#include <string_view>

namespace game {

bool InterstitialParameters::IsParameterEnabled(InterstitialParameterId id) const {
  std::string_view name = InterstitialName(id);
  // An empty name would match an empty piece, as in "A;;B".
  if (name.empty()) return false;
  std::string_view rest = enabledParameters;
  while (true) {
    size_t cut = rest.find(';');
    if (rest.substr(0, cut) == name) return true;
    if (cut == std::string_view::npos) return false;
    rest.remove_prefix(cut + 1);
  }
}

}  // namespace game
