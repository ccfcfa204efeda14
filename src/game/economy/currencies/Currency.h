#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Maths.h"
#include "engine/reflect/Schema.h"
#include "game/framework/core/Enums.h"

namespace engine {
class World;
}

namespace game {

/// The picture a currency shows in one shelter.
struct SceneSpritePair {
  std::string sceneName;
  std::string sprite;

  static void Describe(engine::Schema<SceneSpritePair>& pair) {
    pair.Field("sceneName", &SceneSpritePair::sceneName).Field("sprite", &SceneSpritePair::sprite);
  }
};

/// How a currency looks: its type, its default picture and scale, and a picture per shelter.
/// One asset per currency ("Currencies/Soft", "Currencies/Hard", "Currencies/Token").
class Currency : public engine::Asset {
 public:
  Enums::CurrencyType Type = Enums::CurrencyType::soft;
  std::string defaultSprite;
  engine::Vec2 IconScale{1, 1};
  std::vector<SceneSpritePair> sceneSprites;

  /// The picture of the first pair named after the scene, else the default picture.
  const std::string& GetSpriteForScene(std::string_view sceneName) const;
  /// The same for the active scene.
  const std::string& GetSpriteForCurrentScene(engine::World& world) const;

  static void Describe(engine::Schema<Currency>& currency);
};

}  // namespace game
