#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "autoplay/Goal.h"

namespace autoplay {

/// Opens each of the game's screens once, as a curious player does a minute after its button
/// first shows: taps the button, looks at the screen for a moment and closes it again. A screen that
/// is open for any reason is closed after that look, so that play goes on.
class VisitScreens : public Goal {
 public:
  struct Screen {
    /// The button that opens it, the screen's root, and the buttons that close it (the first
    /// one shown is tapped), by object path.
    std::string opener;
    std::string root;
    std::vector<std::string> closers;
  };
  static const std::vector<Screen>& Screens();

  std::string_view Name() const override { return "look at a screen"; }
  bool Wanted(const Situation& now) override;
  void Act(const Situation& now, Hands& hands) override;

 private:
  bool Look(const Situation& now);
  IdleLooks looks_{0.25};
  std::set<std::string> visited_;
  /// Since when each opener has been seen, by screen.
  std::map<std::string, double> shownSince_;
  /// Taps on each opener.
  std::map<std::string, int> tries_;
  double tappedAt_ = -1e9;
  std::string open_;
  double openedAt_ = 0;
  engine::Vec2 pixel_{0, 0};
};

}  // namespace autoplay
