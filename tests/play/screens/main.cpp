// Pictures of the meta-game's screens at one window size: the game is started on its shipped
// content, each screen is opened as the game opens it, and a picture of each is saved. Run it
// at every window size that matters and look at the pictures.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollView.h"
#include "game/economy/buy_pads/BuyPadServices.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/meta/daily_rewards/DailyRewardsController.h"
#include "game/meta/daily_tasks/DailyTaskFeature.h"
#include "game/meta/daily_tasks/DailyTaskTableController.h"
#include "game/meta/daily_tasks/DailyTasksButtonController.h"
#include "game/meta/endless_offer/EndlessOfferController.h"
#include "game/meta/endless_offer/EndlessOfferFeature.h"
#include "game/meta/level_rewards/LevelUpPopupController.h"
#include "game/meta/offline_income/OfflineIncomeController.h"
#include "game/meta/offline_income/OfflineIncomeFeature.h"
#include "game/meta/progression/PlayerProgressionController.h"
#include "game/meta/progression/PlayerProgressionFeature.h"
#include "game/meta/shop/ShopFeature.h"
#include "game/meta/showcase/PurchaseShowcaseController.h"
#include "game/meta/special_offers/SituationalShowFeature.h"
#include "game/meta/special_offers/SpecialOfferController.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "support/GameRun.h"

namespace {

// Gives the exit status for a run that has to stop; a single picture that cannot be saved does not
// come through here.
int Fail(const std::string& message) {
  std::fprintf(stderr, "screens: %s\n", message.c_str());
  return 2;
}

// In clock ticks, the unit that Advance takes below.
constexpr engine::Ticks kHour = 3600 * engine::kTicksPerSecond;
// Each name serves twice: "NoAdsPack" opens the window "Offer_Window_NoAdsPack" and names the
// picture "offer-NoAdsPack". SpecialOffer gets an extra step in the loop.
constexpr const char* kOffers[] = {"PremiumPack",  "NoAdsPack",     "StrongStaff", "FastStaff",
                                   "CapacityPack", "TransportPack", "SpecialOffer"};

}  // namespace

// The screens are visited one after another in a single running game, so each block has to close
// what it opened before the next one starts. The waits between opening and picture are game time,
// not real time.
int main(int argc, char** argv) {
  CLI::App app{"Saves a picture of each meta-game screen at one window size."};
  std::string size = "540x960";
  std::string out = "screens";
  app.add_option("--size", size, "Window size as WIDTHxHEIGHT");
  app.add_option("--out", out, "Folder for the pictures");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }
  int width = 0;
  int height = 0;
  // Both numbers must be read and be positive: "540" yields only one and "0x960" has no width, so
  // both are refused.
  if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
    return Fail("the size must read WIDTHxHEIGHT");
  std::error_code made;
  std::filesystem::create_directories(out, made);
  if (made) return Fail("cannot make " + out + ": " + made.message());

  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  platform::WindowOptions options;
  options.size = {width, height};
  // `opened` keeps owning the window until main ends. The renderer and then the game are declared
  // after it and so are destroyed before it.
  platform::WindowOpenResult opened = platform::SdlWindow::Open(options);
  if (!opened.window) return Fail(opened.error);
  std::string error;
  std::unique_ptr<engine::IRenderer> renderer = platform::GlesRenderer::Create(*opened.window, error);
  if (!renderer) return Fail(error);

  support::GameRun run;
  run.renderer = renderer.get();
  const engine::Vec2 screen(static_cast<float>(width), static_cast<float>(height));
  // Starts the game, or with `again` restarts it, in the same shelter. The screen size is set
  // after every successful start, on the Input of the world then running, so that it matches the
  // window and not some default size.
  auto start = [&](bool again) {
    if (!(again ? run.Restart("FlopHouse1") : run.Start(SHELTER_CONTENT_DIR, "FlopHouse1"))) return false;
    run.world->GetSystem<engine::Input>().SetScreenSize(screen);
    return true;
  };
  int saved = 0;
  // Also moves the game on by two frames, so what has just been opened or scrolled can settle.
  // Only pictures really written raise `saved`; a failure is printed and the tour goes on.
  auto picture = [&](const std::string& name) {
    run.StepFrames(2);
    // The text atlas, when a frame fills it, is wiped and refilled at the next one: the picture
    // is the second of two frames, as a player sees the screen a moment after it opens.
    run.world->GetSystem<engine::RenderSystem>().Draw();
    opened.window->Present();
    run.world->GetSystem<engine::RenderSystem>().Draw();
    const std::string path = (std::filesystem::path(out) / (name + ".png")).string();
    if (renderer->SavePng(path))
      ++saved;
    else
      std::fprintf(stderr, "screens: could not save %s\n", path.c_str());
    opened.window->Present();
  };
  // Closes the open popup of a kind as its own buttons do, so that the next one can come.
  auto close = [&]<typename Popup>(std::type_identity<Popup>) {
    if (auto* popup = run.world->FindFirst<Popup>()) popup->PopUpHide();
    run.Step(1);
  };

  if (!start(false)) return Fail("the game could not start");
  // Short on purpose: the picture has to be taken before StepPastCover below.
  run.Step(0.3);
  picture("loading");
  run.StepPastCover();
  run.Step(1);
  picture("shelter");

  // The services fetched into references from here on are used only before the restart further
  // down; afterwards they would have to be fetched anew.
  auto& shop = *run.world->services.Get<game::ShopFeature>();
  shop.OpenShop("Screens");
  run.Step(1.5);
  picture("shop");
  if (engine::Object* list = run.world->Find("Shop_Main_popup")) {
    if (auto* view = list->transform().Find("Panel/List")->object().GetComponent<engine::ScrollView>()) {
      // Moves the list to position 0 for a second picture of the same popup; the two frames
      // stepped by `picture` are the only time it gets to lay itself out.
      view->SetNormalizedPosition(0);
      picture("shop-end");
    }
  }
  shop.CloseShop();
  run.Step(1);

  auto& situations = *run.world->services.Get<game::SituationalShowFeature>();
  for (const char* offer : kOffers) {
    const std::string window = std::string("Offer_Window_") + offer;
    situations.ShowSpecialOffer(window);
    run.Step(1.5);
    picture("offer-" + std::string(offer));
    // Taking the offer leads to the showcase, which is photographed and closed first; the offer
    // window itself is then closed below like the others.
    if (std::string(offer) == "SpecialOffer") {
      if (auto* taken = run.world->FindFirst<game::SpecialOfferController>()) taken->TakeOffer();
      run.Step(2.5);
      picture("showcase");
      close(std::type_identity<game::PurchaseShowcaseController>{});
    }
    close(std::type_identity<game::SpecialOfferController>{});
  }

  auto& unlocks = *run.world->services.Get<game::IDelayedUnlocks>();
  // Runs through the counts 2, 3, 4 and 5 in turn, without buying anything, so that the buttons
  // tied to them are there for the picture.
  for (int count = 2; count <= 5; ++count) unlocks.TryUnlockAt(count);
  run.Step(6);
  picture("buttons");
  run.world->services.Get<game::EndlessOfferFeature>()->OpenEndlessOfferFromButton();
  run.Step(1.5);
  picture("endless");
  close(std::type_identity<game::EndlessOfferController>{});
  // Without the button nothing is clicked, yet the picture is still taken and shows whatever is on
  // screen.
  if (auto* tasks = run.world->FindFirst<game::DailyTasksButtonController>()) tasks->OnClick();
  run.Step(1.5);
  picture("daily-tasks");
  close(std::type_identity<game::DailyTaskTableController>{});
  run.world->services.Get<game::PlayerProgressionFeature>()->OpenWindowFromButton();
  run.Step(1.5);
  picture("progression");
  close(std::type_identity<game::PlayerProgressionController>{});
  auto& level = *run.world->services.Get<game::LevelFeature>();
  // Raises the level directly instead of earning it through play; the longer wait of 3 seconds
  // gives the popup time to come up.
  level.LevelUp();
  run.Step(3);
  picture("level-up");
  close(std::type_identity<game::LevelUpPopupController>{});

  // Back after three hours on the next day: the reward calendar, then the offline income.
  run.world->services.Get<game::OfflineIncomeFeature>()->Unlock();
  run.Step(1);
  if (!start(true)) return Fail("the game could not start again");
  // 27 hours are a full day and three more, so the date changes whatever the time of day was. The
  // clock moves between two starts, so the second one finds the whole gap behind it.
  run.clock->Advance(27 * kHour);
  if (!start(true)) return Fail("the game could not start again");
  run.StepPastCover();
  run.Step(1.5);
  picture("daily-rewards");
  close(std::type_identity<game::DailyRewardsController>{});
  // No opening call is needed here: the second that `close` steps after hiding the calendar leaves
  // room for the next window.
  picture("offline-income");

  // The count tells how many pictures were written, which is worth comparing with the number
  // expected, as the exit status does not depend on it.
  std::printf("screens: %d pictures in %s\n", saved, out.c_str());
  return 0;
}
