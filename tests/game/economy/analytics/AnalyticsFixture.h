#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/boot/GameTypes.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/framework/timers/FeatureWorld.h"
#include "support/FakePublisher.h"

namespace game::testing_analytics {

/// An analytics value as the tests spell it: 7, u64:7, true, "text", none.
inline std::string Show(const engine::AnalyticsValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(std::int32_t v) const { return std::to_string(v); }
    std::string operator()(std::uint64_t v) const { return "u64:" + std::to_string(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::string& v) const { return '"' + v + '"'; }
  };
  return std::visit(Visitor{}, value);
}

/// Parameters in order, as "name=value" joined by ", ".
inline std::string Show(const engine::AnalyticsParameters& parameters) {
  std::string text;
  for (const auto& parameter : parameters) {
    if (!text.empty()) text += ", ";
    text += parameter.name + "=" + Show(parameter.value);
  }
  return text;
}

inline std::string Show(const support::FakePublisher::Event& event) {
  return event.name + "(" + Show(event.parameters) + ")";
}

/// A progression call as "Mission started 3 [missionName="x"]".
inline std::string Show(const engine::ProgressionEvent& event) {
  std::string text = event.level == engine::ProgressionLevel::Mission ? "Mission" : "SubMission";
  text += event.status == engine::ProgressionStatus::Started ? " started " : " completed ";
  return text + std::to_string(event.id) + " [" + Show(event.parameters) + "]";
}

/// A world whose build list has the boot scene, two shelters and a scene outside the map, the
/// save files in memory, a scripted publisher and the analytics feature, made as the
/// composition root makes it. The active scene starts as "FlopHouse1".
class AnalyticsTest : public testing::Test {
 protected:
  AnalyticsTest() {
    world.buildList = {"LoadApp", "FlopHouse1", "FlopHouse2", "Workshop"};
    world.SetSceneBuilder([](engine::World&, engine::Scene&) { return true; });
    RegisterGameTypes(world);
    world.services.Bind<engine::World>(&world);
    world.services.Bind<ISaveFeature>(&saves);
    world.services.Bind<engine::IPublisher>(&publisher);
    publisher.Setup();
    Enter("FlopHouse1");
  }

  /// Makes the feature and initialises it, as a new run does.
  AnalyticsFeature& Start() {
    analytics = std::make_unique<AnalyticsFeature>();
    world.services.Inject(analytics.get());
    analytics->Initialize();
    return *analytics;
  }

  void Enter(const std::string& scene) { ASSERT_TRUE(world.LoadScene(scene)); }

  /// Every event sent so far, shown, and forgotten.
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> shown;
    for (size_t i = seenEvents_; i < publisher.Events().size(); ++i)
      shown.push_back(Show(publisher.Events()[i]));
    seenEvents_ = publisher.Events().size();
    return shown;
  }
  std::vector<std::string> TakeProgressions() {
    std::vector<std::string> shown;
    for (size_t i = seenProgressions_; i < publisher.Progressions().size(); ++i)
      shown.push_back(Show(publisher.Progressions()[i]));
    seenProgressions_ = publisher.Progressions().size();
    return shown;
  }

  std::string Saved(SaveFileVariant variant, const std::string& key) {
    return saves.LoadText(key, variant).value_or("<absent>");
  }

  engine::World world;
  support::MemorySaveTexts saves;
  support::FakePublisher publisher;
  std::unique_ptr<AnalyticsFeature> analytics;

 private:
  size_t seenEvents_ = 0;
  size_t seenProgressions_ = 0;
};

}  // namespace game::testing_analytics
