#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace game {

class AnalyticsFeature;
class MoneyStack;
class NumberGroupSetupProvider;
class ProgressActivator;

/// Reports each truck order to the analytics: its start with the boxes and the running
/// recyclers once the boxes are split, and its end, once, with the payout.
class TruckAnalytics : public engine::Component {
 public:
  engine::Handle<ProgressActivator> BoxProgressActivator;
  engine::Handle<game::MoneyStack> MoneyStack;
  std::vector<engine::Handle<engine::Object>> Recyclers;
  AnalyticsFeature* _analyticsFeature = nullptr;
  int lastBoxAmount = 0;
  bool isSentEndEvent = false;
  engine::Handle<NumberGroupSetupProvider> provider;

  void OnStart() override;
  void OnDestroyed() override;

  static void Describe(engine::Schema<TruckAnalytics>& analytics);

 private:
  void OrderSetUp();
  void OrderCompleted();
  int ActiveRecyclers() const;

  engine::Connection setUp_;
  engine::Connection completed_;
};

}  // namespace game
