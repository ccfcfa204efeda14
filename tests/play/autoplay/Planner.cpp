#include "autoplay/Planner.h"

#include "autoplay/goals/AnswerEventOffer.h"
#include "autoplay/goals/AnswerPopup.h"
#include "autoplay/goals/CarryItems.h"
#include "autoplay/goals/CarrySick.h"
#include "autoplay/goals/ChooseUpgrade.h"
#include "autoplay/goals/CollectMoney.h"
#include "autoplay/goals/ResolveIncident.h"
#include "autoplay/goals/StandUntilFilled.h"
#include "autoplay/goals/StockShelves.h"
#include "autoplay/goals/SupplyStage.h"
#include "autoplay/goals/TakeGemOffer.h"
#include "autoplay/goals/TreatPatients.h"
#include "autoplay/goals/VisitScreens.h"
#include "autoplay/goals/WalkToPad.h"
#include "autoplay/goals/WatchVideoOffer.h"

namespace autoplay {

Planner Planner::Standard(bool takeOffers, bool buyFirst) {
  Planner planner;
  // The room chooser stands over any window that came up with it (a level reached by the
  // stars of the upgrade pad), so its cards are answered first.
  planner.Add(std::make_unique<ChooseUpgrade>());
  planner.Add(std::make_unique<AnswerPopup>());
  // An event that ended short of its goal waits for the answer to its offer.
  planner.Add(std::make_unique<AnswerEventOffer>(takeOffers));
  planner.Add(std::make_unique<StandUntilFilled>());
  planner.Add(std::make_unique<ResolveIncident>());
  planner.Add(std::make_unique<TreatPatients>());
  planner.Add(std::make_unique<CarrySick>());
  planner.Add(std::make_unique<SupplyStage>(true));
  planner.Add(std::make_unique<VisitScreens>());
  if (takeOffers) {
    planner.Add(std::make_unique<WatchVideoOffer>());
    planner.Add(std::make_unique<TakeGemOffer>());
  }
  if (buyFirst) {
    planner.Add(std::make_unique<WalkToPad>(WalkToPad::Mode::Buying));
    planner.Add(std::make_unique<CollectMoney>(true));
  }
  // A stage that waits for its ticket stack to fill would hold the player from the pads.
  planner.Add(std::make_unique<SupplyStage>(false));
  // An empty shelf holds a whole zone, which no admission at a reception pad can free.
  planner.Add(std::make_unique<StockShelves>());
  // The recycle room's runs come between the service's, or the service would leave none.
  planner.Add(std::make_unique<CarryItems>(true));
  planner.Add(std::make_unique<WalkToPad>(WalkToPad::Mode::Serving));
  planner.Add(std::make_unique<CarryItems>());
  planner.Add(std::make_unique<CollectMoney>());
  planner.Add(std::make_unique<WalkToPad>());
  return planner;
}

Goal* Planner::Decide(const Situation& now, Hands& hands) {
  for (auto& goal : goals_) {
    if (!goal->Wanted(now)) continue;
    goal->Act(now, hands);
    return goal.get();
  }
  hands.Stick({0, 0});
  return nullptr;
}

}  // namespace autoplay
