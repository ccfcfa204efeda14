/*
 * Makes up a character's colours, hair, hat and build from a caller's random function, within the
 * limits of its role. Generate first takes every draw in a fixed order, each cleaned by Draw, and
 * then maps them through Pick, Between or plain cut-offs. The same sequence and role therefore
 * give the same look.
 */
#include "engine/animation/CharacterLook.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr glm::vec4 Rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

constexpr std::array kSkins = {Rgb(0.98f, 0.84f, 0.72f), Rgb(0.94f, 0.76f, 0.62f), Rgb(0.85f, 0.64f, 0.48f),
                               Rgb(0.72f, 0.51f, 0.36f), Rgb(0.55f, 0.37f, 0.25f), Rgb(0.40f, 0.26f, 0.18f)};
constexpr std::array kHair = {Rgb(0.10f, 0.08f, 0.07f), Rgb(0.25f, 0.16f, 0.10f), Rgb(0.45f, 0.30f, 0.17f),
                              Rgb(0.62f, 0.28f, 0.14f), Rgb(0.88f, 0.74f, 0.45f), Rgb(0.62f, 0.62f, 0.62f),
                              Rgb(0.90f, 0.90f, 0.88f)};
// Worn, sun-faded colours for people who came in off the street.
constexpr std::array kVisitorShirts = {
    Rgb(0.47f, 0.50f, 0.33f), Rgb(0.55f, 0.42f, 0.32f), Rgb(0.45f, 0.55f, 0.65f), Rgb(0.55f, 0.55f, 0.55f),
    Rgb(0.72f, 0.62f, 0.35f), Rgb(0.55f, 0.30f, 0.32f), Rgb(0.40f, 0.45f, 0.38f)};
constexpr std::array kVisitorTrousers = {Rgb(0.35f, 0.42f, 0.55f), Rgb(0.40f, 0.33f, 0.26f),
                                         Rgb(0.38f, 0.38f, 0.40f), Rgb(0.60f, 0.55f, 0.42f)};
constexpr std::array kVisitorHats = {Rgb(0.45f, 0.20f, 0.20f), Rgb(0.30f, 0.35f, 0.30f),
                                     Rgb(0.35f, 0.35f, 0.45f)};
constexpr std::array kShoes = {Rgb(0.22f, 0.16f, 0.12f), Rgb(0.15f, 0.15f, 0.16f), Rgb(0.42f, 0.30f, 0.20f)};

constexpr glm::vec4 kWorkerShirt = Rgb(0.18f, 0.62f, 0.62f);
constexpr glm::vec4 kWorkerTrousers = Rgb(0.17f, 0.22f, 0.35f);
constexpr glm::vec4 kPlayerShirt = Rgb(1.0f, 0.62f, 0.10f);
constexpr glm::vec4 kPlayerTrousers = Rgb(0.20f, 0.35f, 0.75f);
constexpr glm::vec4 kPlayerShoes = Rgb(0.95f, 0.95f, 0.95f);

// A draw in [0, 1) whatever the function returns, NaN included.
float Draw(const std::function<float()>& random01) {
  const float value = random01();
  // Written as a negated test because NaN fails every comparison and so lands here too.
  if (!(value >= 0.0f)) return 0.0f;
  // This is the largest float below 1, so a function that returns 1 or more still gives a draw
  // under 1.
  return std::min(value, 0.99999994f);
}

// Splits [0, 1) into equal shares, one per item. With three items a draw of 0.5 fails 1/3 and
// passes 2/3, giving the second. The last item needs no test, so rounding cannot leave a draw
// without a result.
template <typename Item, size_t Count>
const Item& Pick(const std::array<Item, Count>& items, float draw) {
  for (size_t i = 0; i + 1 < Count; ++i) {
    if (draw < static_cast<float>(i + 1) / static_cast<float>(Count)) return items[i];
  }
  return items[Count - 1];
}

float Between(float low, float high, float draw) { return low + (high - low) * draw; }

}  // namespace

CharacterLook CharacterLook::Generate(CharacterRole role, const std::function<float()>& random01) {
  auto draw = [&] { return Draw(random01); };
  CharacterLook look;
  look.role = role;
  // Every role draws the same number of values in the same order, so adding a role's rule
  // never shifts what the others get from a shared sequence.
  look.skin = Pick(kSkins, draw());
  // Each draw has a statement of its own, which fixes the order; swapping two of them would change
  // every look made from a given sequence.
  look.hair = Pick(kHair, draw());
  const float hairDraw = draw();
  const float hatDraw = draw();
  const float beardDraw = draw();
  const float heightDraw = draw();
  const float girthDraw = draw();
  const float shirtDraw = draw();
  const float trousersDraw = draw();
  const float shoesDraw = draw();
  const float scruffDraw = draw();
  switch (role) {
    case CharacterRole::Visitor:
      look.shirt = Pick(kVisitorShirts, shirtDraw);
      look.trousers = Pick(kVisitorTrousers, trousersDraw);
      look.shoes = Pick(kShoes, shoesDraw);
      // The hat reuses the shirt's draw, which ties the two colours together: 0.5 gives the fourth
      // shirt and the second hat. A draw of its own would shift the shared sequence.
      look.hat = Pick(kVisitorHats, shirtDraw);
      // The cut-offs are cumulative. Evenly spread draws give 15% bald, 35% messy, 25% long and
      // 25% short.
      look.hairStyle = hairDraw < 0.15f   ? HairStyle::Bald
                       : hairDraw < 0.5f  ? HairStyle::Messy
                       : hairDraw < 0.75f ? HairStyle::Long
                                          : HairStyle::Short;
      look.hatStyle = hatDraw < 0.3f ? HatStyle::Beanie : HatStyle::None;
      look.beard = beardDraw < 0.5f;
      // The draw slides between the two ends, so 0.5 gives a height of 0.99.
      look.height = Between(0.9f, 1.08f, heightDraw);
      look.girth = Between(0.85f, 1.25f, girthDraw);
      look.scruff = Between(0.4f, 1.0f, scruffDraw);
      break;
    case CharacterRole::Worker:
      look.shirt = kWorkerShirt;
      look.trousers = kWorkerTrousers;
      look.shoes = Pick(kShoes, shoesDraw);
      // The hat colour is set even when the style below turns out to be none.
      look.hat = kWorkerShirt;
      look.hairStyle = hairDraw < 0.6f ? HairStyle::Short : HairStyle::Bun;
      look.hatStyle = hatDraw < 0.4f ? HatStyle::Cap : HatStyle::None;
      look.beard = beardDraw < 0.15f;
      look.height = Between(0.95f, 1.05f, heightDraw);
      look.girth = Between(0.9f, 1.1f, girthDraw);
      look.scruff = 0.0f;
      break;
    // Only skin and hair colour vary for this role; the other draws are taken and ignored.
    case CharacterRole::Player:
      look.shirt = kPlayerShirt;
      look.trousers = kPlayerTrousers;
      look.shoes = kPlayerShoes;
      look.hat = kPlayerShirt;
      look.hairStyle = HairStyle::Short;
      look.hatStyle = HatStyle::Cap;
      look.beard = false;
      look.height = 1.0f;
      look.girth = 1.0f;
      look.scruff = 0.0f;
      break;
  }
  return look;
}

}  // namespace engine
