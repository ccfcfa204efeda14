/*
 * Builds error messages prefixed with the current location, a stack of parts that nested Scope
 * objects push and then cut back when they end.
 */
#include "engine/reflect/LoadContext.h"

namespace engine {

void LoadContext::Error(std::string_view message) {
  std::string location = Location();
  errors_.push_back(location.empty() ? std::string(message) : location + ": " + std::string(message));
}

std::string LoadContext::Location() const {
  std::string text;
  for (const auto& part : location_) {
    // Parts "a.json", "Door", ".speed" give "a.json Door.speed".
    if (!text.empty()) text += part.starts_with('.') ? "" : " ";
    text += part;
  }
  return text;
}

LoadContext::Scope::Scope(LoadContext& context, std::string part)
    : context_(context), size_(context.location_.size()) {
  context_.location_.push_back(std::move(part));
}

LoadContext::Scope::~Scope() { context_.location_.resize(size_); }

}  // namespace engine
