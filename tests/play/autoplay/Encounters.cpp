/*
 * Turns published events and sampled world state into running counts. Look first consumes the
 * events logged since its last call, then on some calls samples the recyclers' stacks and the
 * windows. The event cursor and the last count of a stack outlive the call, which keeps old events
 * and boxes from being counted again.
 */
#include "autoplay/Encounters.h"

#include <numeric>
#include <variant>

#include "autoplay/Situation.h"
#include "engine/scene/World.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "game/shelter/events/StageRoom.h"
#include "game/shelter/recycler/RecyclerLogic.h"
#include "support/FakePublisher.h"

namespace autoplay {

namespace {

int Sum(const std::map<std::string, int>& counts) {
  return std::accumulate(counts.begin(), counts.end(), 0,
                         [](int sum, const auto& entry) { return sum + entry.second; });
}

std::string Text(const support::FakePublisher::Event& event, std::string_view parameter) {
  std::optional<engine::AnalyticsValue> value = event.Find(parameter);
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text != nullptr ? *text : std::string();
}

// A missing parameter and one of another type both read as 0, so callers cannot tell them from a
// reported 0.
int Number(const support::FakePublisher::Event& event, std::string_view parameter) {
  std::optional<engine::AnalyticsValue> value = event.Find(parameter);
  if (!value) return 0;
  if (const auto* small = std::get_if<int32_t>(&*value)) return *small;
  if (const auto* big = std::get_if<uint64_t>(&*value)) return static_cast<int>(*big);
  return 0;
}

// With 10, calls 10, 20 and 30 take the samples, while events are read on the calls between as
// well.
constexpr int kFramesBetweenLooks = 10;

}  // namespace

int Encountered::IncidentsResolved() const { return Sum(incidents); }
int Encountered::EventsWon() const { return Sum(eventsWon); }

const std::set<std::string>& Encounters::Screens() {
  static const std::set<std::string> screens{
      "LevelUp_popup", "DailyRewards_popup",        "DailyTasksTable",     "Shop_Main_popup",
      "AFK_Warning",   "PlayerLeveling_Main_popup", "OfflineIncome_popup", "BannerProposal",
      "EndlessOffer",  "Offer_Window_PremiumPack",  "NoticePopup",
  };
  return screens;
}

void Encounters::Look(engine::World& world) {
  const auto& events = publisher_.Events();
  // The cursor is a member, so this relies on a log that only grows: after a shrink, new events
  // would be passed over until the size exceeded the cursor again.
  for (; read_ < events.size(); ++read_) {
    const support::FakePublisher::Event& event = events[read_];
    if (event.name == "IncidentCompleted") {
      ++met_.incidents[Text(event, "IncidentType")];
    } else if (event.name == "emergencyEvent" || event.name == "pandemicEvent") {
      std::string name = event.name == "emergencyEvent" ? "emergency" : "pandemic";
      ++met_.eventsPlayed[name];
      if (Text(event, "status") == "success") ++met_.eventsWon[name];
    } else if (event.name == "starEvent") {
      ++met_.eventsPlayed["stage"];
      // The concert reports how many of its goals it passed; all of them is a win.
      auto* stage = world.FindFirst<game::StageRoom>();
      // With three checkpoints a grade of 3 wins and 2 does not; with no stage in the world the
      // event counts as played only.
      if (stage != nullptr &&
          Number(event, "performGrade") >= static_cast<int>(stage->ticketCheckpoints.size()))
        ++met_.eventsWon["stage"];
    } else if (event.name == "recycleEventEnded" && Number(event, "rewardAmount") > 0) {
      ++met_.trucksPaid;
    }
  }
  // The stacks and windows are looked at a few times a second: a box or a window lasts longer.
  if (++looks_ % kFramesBetweenLooks != 0) return;
  // The recycler's boxes: each rise of its output stack is one made.
  for (game::RecyclerLogic* recycler : world.FindAll<game::RecyclerLogic>()) {
    for (engine::Transform* child : recycler->transform().children()) {
      auto* output = child->object().GetComponent<game::SpawnAndStack>();
      if (output == nullptr) continue;
      // The first sight of a stack only records its count. Later counts are compared with the last
      // one, and a fall lowers it too: 4, 6, 3, 5 adds 2 and 2, so 4 boxes.
      auto [seen, fresh] = boxes_.try_emplace(output, output->Count());
      if (!fresh && output->Count() > seen->second) met_.boxesMade += output->Count() - seen->second;
      seen->second = output->Count();
    }
  }
  // The list is built once and its order matters: found[i] is read below as the answer for
  // screens[i].
  static const std::vector<std::string> screens(Screens().begin(), Screens().end());
  const std::vector<engine::Object*> found = FindPaths(world, screens);
  for (size_t i = 0; i < screens.size(); ++i) {
    if (found[i] != nullptr && found[i]->activeInHierarchy()) met_.screens.insert(screens[i]);
  }
}

}  // namespace autoplay
