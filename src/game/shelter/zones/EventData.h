#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/reflect/Schema.h"

namespace game {

class EventPoint;

/// A zone's name, whether it is open and its stations, as scene data keeps it.
struct EventData {
  std::string name;
  bool isOpened = false;
  std::vector<engine::Handle<EventPoint>> points;

  static void Describe(engine::Schema<EventData>& data);
};

}  // namespace game
