/*
 * Builds the surroundings that the offer tests share: services on a scripted publisher, a shop
 * that records its calls, and a banner manager wired to real labels, buttons and images. A test
 * makes offers, shows them through the manager and clicks the buttons, then calls Settle so that
 * publisher answers and waiting coroutines can move on. AwaitOffer carries the outcome of an
 * awaited offer out to a plain struct that the test can read. The objects live in one world held
 * by the rig, so pointers taken from it must not be used after the rig is gone.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currency_bar/IShopOpener.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"
#include "game/economy/offers/RewardedVideoConfig.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/framework/ads/InterstitialCheckFeature.h"
#include "game/framework/timers/FeatureWorld.h"
#include "game/framework/timers/TimeScaleFeature.h"
#include "support/FakePublisher.h"

namespace offers_test {

/// Counts the shop openings, with the places they came from.
class ShopProbe : public game::IShopOpener {
 public:
  void OpenShop(const std::string& shopSource) override { sources.push_back(shopSource); }
  std::vector<std::string> sources;
};

/// What an awaited offer ended with, kept outside any component so that nothing owns the
/// routine that waits for it.
struct Awaited {
  // Empty means that no answer arrived, which differs from false, the answer of an offer that was
  // closed or whose video failed.
  std::optional<bool> result;
};

// The reference is kept across the suspension, so the Awaited must outlive the routine. If the
// wait is ended from outside, the assignment is never reached and the result stays empty.
inline engine::Task AwaitOffer(Awaited& into, game::OfferResult result) { into.result = co_await result; }

/// The game's services for offers (ads on a scripted publisher, analytics, gems, a shop) and
/// a banner manager with a view of every piece, built in code.
struct OfferRig {
  OfferRig() {
    // Binding comes before Inject and Initialize, so that the publisher and the shop are already
    // registered when the features are set up.
    publisher.Setup();
    game.world.services.Bind<engine::IPublisher>(&publisher);
    game.world.services.Bind<game::IShopOpener>(&shop);
    game.world.services.Inject(&ads);
    game.world.services.Inject(&analytics);
    analytics.Initialize();
    checks.Initialize(std::make_shared<game::InterstitialParameters>());
    ads.Initialize();
    engine::World& world = game.world;
    view = &world.CreateObject("Banner");
    auto label = [&](const char* name) {
      return &world.CreateObject(name, &view->transform()).AddComponent<engine::Label>();
    };
    auto button = [&](const char* name) {
      return &world.CreateObject(name, &view->transform()).AddComponent<engine::Button>();
    };
    header = label("Header");
    timer = label("Timer");
    spreeTimer = label("SpreeTimer");
    description = label("Description");
    additional = label("Additional");
    cost = label("Cost");
    redLine = &world.CreateObject("RedLine", &view->transform());
    buttons = &world.CreateObject("Buttons", &view->transform());
    buy = &world.CreateObject("Buy", &buttons->transform()).AddComponent<engine::Button>();
    video = &world.CreateObject("Video", &buttons->transform()).AddComponent<engine::Button>();
    close = button("Close");
    free = button("Free");
    shade = &world.CreateObject("Shade", &view->transform()).AddComponent<engine::ImageView>();
    icon = &world.CreateObject("Icon", &view->transform()).AddComponent<engine::ImageView>();
    // The manager sits on an object of its own, outside the Banner tree, so a test can destroy it
    // and still look at the view. The callback hands over the pieces before Init runs.
    manager =
        &world.CreateObject("RV Banner Manager")
             .AddComponent<game::RewardedVideoBannerManager>([&](game::RewardedVideoBannerManager& made) {
               made.RV_BannerUI = view;
               made.TimerRedLine = redLine;
               made.DefaultButtonGroup = buttons;
               made.Icon = icon;
               made.HeaderText = header;
               made.TimerText = timer;
               made.SpreeTimerText = spreeTimer;
               made.DescriptionText = description;
               made.AdditionalDescriptionText = additional;
               made.CyrrencyCostText = cost;
               made.BuyButton = buy;
               made.PlayRVButton = video;
               made.CloseButton = close;
               made.GetFreeButton = free;
               made.BuyButtonSprite = shade;
             });
    manager->Init();
    // Starts hidden, so a visible view in a test means that the manager has shown an offer.
    view->SetActive(false);
    gems = &world.CreateObject("Gems").AddComponent<game::CurrencyManager>();
  }

  /// An offer on its own object, with its own asset.
  game::RewardedVideoConfig& Offer(const std::string& name, int cost = 3) {
    // A fresh asset per call keeps spree level and price separate between offers. The name doubles
    // as the header, so the header label tells which offer is on screen.
    auto& offer = game.world.CreateObject(name).AddComponent<game::RewardedVideoConfig>();
    offer.config = std::make_shared<game::BannerConfig>();
    offer.config->HeaderText = name;
    offer.config->Location = name + " place";
    offer.config->CurrencyCost = cost;
    return offer;
  }

  void GiveGems(int count) { gems->Add(count, ""); }
  /// Lets the publisher deliver its answers and the scheduler resume what waits.
  void Settle(int frames = 3) {
    // The publisher goes first, so an answer it delivers can be picked up by the world step of the
    // same frame. Three frames make 0.06 seconds of game time, and Settle(150) makes 3 seconds.
    for (int i = 0; i < frames; ++i) {
      publisher.Update(0.02);
      game.world.Step(0.02f);
    }
  }

  support::FeatureWorld game;
  support::FakePublisher publisher;
  ShopProbe shop;
  // Members are initialised in declaration order, so game must stay above these references, whose
  // initialisers call Make on it.
  game::InterstitialCheckFeature& checks = game.Make<game::InterstitialCheckFeature>();
  game::TimeScaleFeature& speed = game.Make<game::TimeScaleFeature>();
  game::AdsFeature& ads = game.Make<game::AdsFeature>();
  game::AnalyticsFeature& analytics = game.Make<game::AnalyticsFeature>();

  engine::Object* view = nullptr;
  engine::Label* header = nullptr;
  engine::Label* timer = nullptr;
  engine::Label* spreeTimer = nullptr;
  engine::Label* description = nullptr;
  engine::Label* additional = nullptr;
  engine::Label* cost = nullptr;
  engine::Object* redLine = nullptr;
  engine::Object* buttons = nullptr;
  engine::Button* buy = nullptr;
  engine::Button* video = nullptr;
  engine::Button* close = nullptr;
  engine::Button* free = nullptr;
  engine::ImageView* shade = nullptr;
  engine::ImageView* icon = nullptr;
  game::RewardedVideoBannerManager* manager = nullptr;
  game::CurrencyManager* gems = nullptr;
};

}  // namespace offers_test
