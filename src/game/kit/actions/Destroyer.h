#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// Destroys objects on request: an authored list, or the one it is given.
class Destroyer : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> ListToDestroy;

  void DestroyList();
  void DestroyObj(engine::Object* obj);
  void DestroyGameObj(engine::Transform* obj);

  static void Describe(engine::Schema<Destroyer>& destroyer);
};

}  // namespace game
