/*
 * Measures how long walks, hobos, queues and stations have stayed unchanged and counts those that
 * outlast the patience. Look compares the world with the records of the look before; a change
 * restarts a record's time, otherwise the time keeps running and Problem judges it. The health is
 * built anew at each full look, while the records, the income and the highest bot count carry
 * over.
 */
#include "autoplay/ShelterWatch.h"

#include <fmt/format.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "autoplay/Situation.h"
#include "engine/scene/World.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"

namespace autoplay {

namespace {
constexpr double kLookSeconds = 2;
constexpr float kMoved = 0.3f;

// Slot in the high half, generation in the low: a slot used again under another generation gets a
// new key, so a newcomer does not inherit an old record.
uint64_t Key(const engine::Object& object) {
  engine::Handle<engine::Thing> handle(const_cast<engine::Object*>(&object));
  return (static_cast<uint64_t>(handle.RawSlot()) << 32) | handle.RawGeneration();
}
}  // namespace

// The income and the health are kept. A negative lastLook_ lets the next Look run at once,
// whatever its time.
void ShelterWatch::Reset() {
  bots_.clear();
  walks_.clear();
  queues_.clear();
  stations_.clear();
  owed_.clear();
  lastLook_ = -1;
}

void ShelterWatch::Problem(int& counter, const Since& seen, double now, const std::string& what) {
  // Exactly the patience is still allowed. The counter takes each problem, but only the first of a
  // look is put into words, so the order of the checks in Look decides which.
  if (now - seen.since <= patience_) return;
  ++counter;
  if (health_.firstProblem.empty()) health_.firstProblem = fmt::format("{} since {:.0f} s", what, seen.since);
}

void ShelterWatch::Look(engine::World& world, double now) {
  // After a look at second 10, calls before second 12 return here and leave the health as it was.
  if (lastLook_ >= 0 && now - lastLook_ < kLookSeconds) return;
  lastLook_ = now;
  int income = health_.recentIncome;
  int mostBots = health_.mostBots;
  health_ = ShelterHealth{};
  health_.recentIncome = income;

  // A bot on the same walk since the patience began: no walk in a shelter takes that long.
  std::map<uint64_t, Since> walks;
  // The new map takes in only bots that walk now, so one that stops or disappears loses its record
  // and its next walk starts afresh.
  for (game::BotNavigation* bot : world.FindAll<game::BotNavigation>()) {
    ++health_.bots;
    engine::Transform* target = bot->target();
    if (!bot->isMoving() || target == nullptr) continue;
    auto found = walks_.find(Key(bot->object()));
    Since seen = found != walks_.end() ? found->second : Since{target->position(), 0, now};
    if (glm::distance(target->position(), seen.at) > kMoved) seen = Since{target->position(), 0, now};
    Problem(health_.botsStuck, seen, now, "bot " + bot->object().name + " never got where it walked");
    walks[Key(bot->object())] = seen;
  }
  walks_ = std::move(walks);
  health_.mostBots = std::max(mostBots, health_.bots);

  // A hobo that has not moved since the patience began, in a queue, at a station or anywhere.
  std::map<uint64_t, Since> bots;
  for (game::EventActor* hobo : world.FindAll<game::EventActor>()) {
    engine::Vec3 at = hobo->transform().position();
    auto found = bots_.find(Key(hobo->object()));
    Since seen = found != bots_.end() ? found->second : Since{at, 0, now};
    // Small moves do not update the stored place, so slow drift adds up: at 0.1 a look, the fourth
    // look is past 0.3 and restarts the time.
    if (glm::distance(at, seen.at) > kMoved) seen = Since{at, 0, now};
    Problem(health_.botsStuck, seen, now, "hobo " + hobo->object().name + " stood still");
    bots[Key(hobo->object())] = seen;
  }
  bots_ = std::move(bots);

  for (game::Event* zone : world.FindAll<game::Event>()) {
    std::string name = PathOf(zone->object());
    // The head of the queue, if any hobo still waits: it must change within the patience.
    engine::Object* head = nullptr;
    for (const auto& waiting : zone->actorQueue) {
      if (game::EventActor* hobo = waiting.Get()) {
        head = &hobo->object();
        break;
      }
    }
    Since& queue = queues_[name];
    uint64_t who = head != nullptr ? Key(*head) : 0;
    // An empty queue restarts its record at each look, so a wait is timed from when a hobo is
    // first seen at the head.
    if (head == nullptr || who != queue.who) queue = Since{engine::Vec3(0), who, now};
    if (head != nullptr) Problem(health_.queuesBlocked, queue, now, "the queue of " + name);

    for (const auto& point : zone->EventPoints) {
      game::Point* station = point.Get();
      if (station == nullptr) continue;
      std::string path = PathOf(station->object());
      // Taken or dirty, and no new hobo and no new use since: a station busy with one hobo
      // after another is not blocked.
      uint64_t state = static_cast<uint64_t>(station->isFree) | static_cast<uint64_t>(station->isInactive)
                                                                    << 1;
      // Bit 0 is isFree and bit 1 isInactive, so neither gives 0 and inactive alone gives 2. The
      // hobo's key and the use counter are mixed in because the flags can read the same for one
      // hobo after another.
      if (auto* served = dynamic_cast<game::EventPoint*>(station)) {
        if (game::EventActor* hobo = served->actor.Get()) state ^= Key(hobo->object()) << 2;
        state ^= static_cast<uint64_t>(served->_turnOffAfterCounter) << 40;
      }
      Since& taken = stations_[path];
      if ((station->isFree && !station->isInactive) || state != taken.who) {
        taken = Since{engine::Vec3(0), state, now};
      } else {
        Problem(health_.stationsBlocked, taken, now, "station " + path);
      }
    }

    if (game::MoneyStack* stack = zone->MoneyStack.Get()) {
      int& owed = owed_[name];
      // Only rises count, and a new zone starts from 0: amounts of 50, 80, 30, 45 add 50, 30 and
      // 15. The fall to 30 just lowers the mark.
      if (stack->MoneyAmount > owed) incomeBySecond_[static_cast<int64_t>(now)] += stack->MoneyAmount - owed;
      owed = stack->MoneyAmount;
    }
  }
  // The map is sorted by second, so removal can stop at the first one inside the window. At 100
  // with a window of 60, second 39 goes and 40 stays.
  while (!incomeBySecond_.empty() && static_cast<double>(incomeBySecond_.begin()->first) < now - window_)
    incomeBySecond_.erase(incomeBySecond_.begin());
  health_.recentIncome = 0;
  for (const auto& [second, banknotes] : incomeBySecond_) health_.recentIncome += banknotes;
}

}  // namespace autoplay
