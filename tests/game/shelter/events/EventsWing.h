#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "game/economy/buy_pads/BuyController.h"
#include "game/economy/carry/Carry.h"
#include "game/framework/ads/AfkFeature.h"
#include "game/shelter/events/EventSlider.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "support/GameFixture.h"

namespace events_test {

/// The whole game in the second shelter with its hall's rooms and its events wing bought: their
/// pads run their own wiring at once, as a restored purchase does, so that each test starts on
/// the events without walking there first.
class EventsWing : public support::GameFixture {
 protected:
  void Boot() {
    BootShipped("FlopHouse2");
    // The tests wait minutes of game time; the idle guard would stop it.
    world->services.Get<game::AfkFeature>()->OffAfk();
    // The hall's rooms too: the events' rewards are shares of what the shelter earns.
    for (const char* name : {"Soup Kitchen Pad", "Dormitory Pad", "Bunks Pad", "Washroom Pad",
                             "Barbershop Pad", "Emergency Room Pad", "Stage Pad"}) {
      for (game::BuyController* pad : world->FindAll<game::BuyController>(true))
        if (pad->object().name == name) pad->ActivateWithoutShow();
    }
    StepFrames(3);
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
