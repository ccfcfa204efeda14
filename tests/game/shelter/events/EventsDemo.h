#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "game/economy/carry/Carry.h"
#include "game/shelter/events/EventSlider.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "support/GameFixture.h"

namespace events_test {

/// The whole game on the floor that shows the timed events: booted in the first shelter, so
/// that the run's services exist, then moved to the events' floor.
class EventsDemo : public support::GameFixture {
 protected:
  void Boot() {
    BootShipped("FlopHouse1");
    world->buildList.push_back("EventsDemo");
    ASSERT_TRUE(world->LoadScene("EventsDemo"));
    StepFrames(3);
    ASSERT_EQ(world->activeScene().name(), "EventsDemo");
  }

  template <typename T>
  T& Get(const std::string& name) {
    T* found = Find(name).GetComponent<T>();
    if (found == nullptr) throw std::runtime_error("no such component on " + name);
    return *found;
  }

  /// The bars on screen.
  size_t Bars() { return world->FindAll<game::EventSlider>().size(); }
  game::IncidentsManager& Scheduler() { return Get<game::IncidentsManager>("Incidents"); }
  game::Carry& PlayerCarry() { return Get<game::Carry>("Player"); }

  /// The last "name" event the game reported, with its parameters.
  const support::FakePublisher::Event* LastReport(const std::string& name) {
    const auto& events = publisher.Events();
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (it->name == name) return &*it;
    }
    return nullptr;
  }
  template <typename V>
  V Parameter(const std::string& event, const std::string& name) {
    const auto* report = LastReport(event);
    if (report == nullptr) return V{};
    auto value = report->Find(name);
    if (!value || !std::holds_alternative<V>(*value)) return V{};
    return std::get<V>(*value);
  }
};

}  // namespace events_test
