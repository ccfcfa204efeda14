/*
 * Works out a tag's name and its lower-case form for comparisons.
 */
#include "game/kit/tags/Tag.h"

#include <cctype>

namespace game {

std::string Tag::Name() const {
  // A run-time name wins over the path; otherwise "tags/Player" gives "Player".
  if (!name_.empty() || path().empty()) return name_;
  size_t slash = path().find_last_of('/');
  return slash == std::string::npos ? path() : path().substr(slash + 1);
}

std::string LowerTagName(std::string_view name) {
  std::string lower(name);
  // std::tolower is undefined for negative char values, hence the unsigned cast.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace game
