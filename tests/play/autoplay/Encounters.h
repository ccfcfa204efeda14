#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

namespace engine {
class World;
}

namespace support {
class FakePublisher;
}

namespace autoplay {

/// What a run met of the game beyond its pads, counted from what the game itself reported to
/// its analytics and from what the screen showed: incidents put right, timed events played and
/// won, boxes the recycler made, truck orders paid, and the windows that came up.
struct Encountered {
  /// Incidents completed, by the kind the game reports ("Fire", "FoodFight").
  std::map<std::string, int> incidents;
  /// Timed events that ended, and those that ended having reached their last goal, by name
  /// ("emergency", "pandemic", "stage").
  std::map<std::string, int> eventsPlayed;
  std::map<std::string, int> eventsWon;
  int boxesMade = 0;
  int trucksPaid = 0;
  /// The windows seen open, by their root object's name.
  std::set<std::string> screens;

  int IncidentsResolved() const;
  int EventsWon() const;
};

/// Counts the encounters as a run goes: each look reads the analytics logged since the last
/// one, the recyclers' output stacks and the windows open now.
class Encounters {
 public:
  /// The windows it looks for, by root object name.
  static const std::set<std::string>& Screens();

  explicit Encounters(const support::FakePublisher& publisher) : publisher_(publisher) {}

  void Look(engine::World& world);
  /// A new shelter: its stacks come loaded from the save, which is no making.
  void Arrived() { boxes_.clear(); }
  const Encountered& met() const { return met_; }

 private:
  const support::FakePublisher& publisher_;
  size_t read_ = 0;
  int looks_ = 0;
  std::map<const void*, int> boxes_;
  Encountered met_;
};

}  // namespace autoplay
