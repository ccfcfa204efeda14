#pragma once

#include <glm/glm.hpp>

#include <functional>

namespace engine {

enum class CharacterRole { Visitor, Worker, Player };
enum class HairStyle { Bald, Short, Long, Messy, Bun };
enum class HatStyle { None, Cap, Beanie };

/// How one person looks: colours, hair, hat, beard, build. Visitors come in worn, muted
/// clothes and often unshaven; workers in a tidy uniform; the player in one bright colour.
/// Generate() draws from a random function handed in (uniform in [0, 1)), so that the same
/// sequence of numbers gives the same person.
struct CharacterLook {
  CharacterRole role = CharacterRole::Visitor;
  glm::vec4 skin{0.93f, 0.76f, 0.62f, 1.0f};
  glm::vec4 shirt{0.5f, 0.5f, 0.5f, 1.0f};
  glm::vec4 trousers{0.3f, 0.3f, 0.4f, 1.0f};
  glm::vec4 shoes{0.2f, 0.15f, 0.12f, 1.0f};
  glm::vec4 hair{0.25f, 0.17f, 0.1f, 1.0f};
  glm::vec4 hat{0.3f, 0.3f, 0.3f, 1.0f};
  HairStyle hairStyle = HairStyle::Short;
  HatStyle hatStyle = HatStyle::None;
  bool beard = false;
  /// 1 is an average adult; about 0.9 to 1.1.
  float height = 1.0f;
  /// Width and depth of the body; about 0.85 to 1.25.
  float girth = 1.0f;
  /// 0 is neat, 1 is worn out: patched clothes, an untucked hem, a stoop.
  float scruff = 0.0f;

  static CharacterLook Generate(CharacterRole role, const std::function<float()>& random01);
};

}  // namespace engine
