#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Handle.h"

namespace engine {

/// Thrown when a callback uses a reference whose target is gone. The world catches it at the
/// edge of the callback, logs an error that names the object, and goes on with the frame.
class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The target of `handle`, or a MissingReference naming `what` when there is none.
template <typename T>
T& Require(const Handle<T>& handle, const char* what) {
  T* target = handle.Get();
  if (target == nullptr) throw MissingReference(std::string(what) + " is missing or destroyed");
  return *target;
}

template <typename T>
T& Require(T* pointer, const char* what) {
  if (pointer == nullptr) throw MissingReference(std::string(what) + " is missing");
  return *pointer;
}

}  // namespace engine
