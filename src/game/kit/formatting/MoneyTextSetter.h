#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace game {

/// Shows an amount of money in a label, formatted with two decimals and framed by a prefix and
/// a suffix, and tells listeners each time the shown text really changes. A modifier scales the
/// amount shown (a price with a discount, an income per hour) without changing the amount kept.
class MoneyTextSetter : public engine::Component {
 public:
  engine::Handle<engine::Label> moneyText;
  float moneyValue = 0;
  std::string prefix;
  std::string suffix;
  float valueModifier = 1;
  engine::EventList<std::string> OnTextChanged;
  /// The last text written; none before the first write.
  std::optional<std::string> currentText;

  void SetInt(int value);
  void SetFloat(float value);
  void SetModifier(float value);
  void UpdateText();
  /// Writes prefix + `newText` + suffix, unless that is what is shown already.
  void UpdateText(const std::string& newText);

  void OnCreated() override;
  static void Describe(engine::Schema<MoneyTextSetter>& setter);
};

}  // namespace game
