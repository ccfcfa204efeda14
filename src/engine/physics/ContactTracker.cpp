/*
 * Merges the previous and current sorted pair lists in one walk and reports each pair as ended,
 * new or continuing.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace engine {

void ContactTracker::Update(std::vector<Pair>& touching, std::vector<ContactReport>& reports) {
  // The trigger flag takes part in the ordering, so a touching pair whose flag changed yields an
  // Exit and an Enter.
  std::sort(touching.begin(), touching.end());
  touching.erase(std::unique(touching.begin(), touching.end()), touching.end());

  auto report = [&reports](ContactPhase phase, const Pair& pair) {
    reports.push_back({phase, pair.trigger, pair.a, pair.b});
  };
  auto before = previous_.begin();
  auto now = touching.begin();
  while (before != previous_.end() || now != touching.end()) {
    if (now == touching.end() || (before != previous_.end() && *before < *now)) {
      report(ContactPhase::Exit, *before++);
    } else if (before == previous_.end() || *now < *before) {
      report(ContactPhase::Enter, *now++);
    } else {
      report(ContactPhase::Stay, *now++);
      ++before;
    }
  }
  // The swap hands the old list's storage back through `touching` for the next step.
  previous_.swap(touching);
  touching.clear();
}

void ContactTracker::Forget(BodyId body) {
  std::erase_if(previous_, [body](const Pair& pair) { return pair.a == body || pair.b == body; });
}

}  // namespace engine
