/*
 * Checks what the player sees and hears of the currencies: the popups that total up adds, the shop
 * buttons, the collect sound and the pictures that change with the shelter. The components
 * subscribe to the managers' events when they start, so the tests step a frame after building them
 * and before changing a balance. The picture tests write their own small content folder and serve
 * it through the asset service.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "game/economy/currencies/Currency.h"
#include "game/economy/currencies/CurrencyFixture.h"
#include "game/economy/currency_bar/AddMoneyUIFX.h"
#include "game/economy/currency_bar/ChangeableCurrency.h"
#include "game/economy/currency_bar/CollectSfxController.h"
#include "game/economy/currency_bar/CurrenciesUIController.h"
#include "game/economy/currency_bar/CurrencyRegistry.h"
#include "game/economy/currency_bar/IShopOpener.h"
#include "support/ExpectLog.h"
#include "support/TempContent.h"

namespace game::testing_currencies {
namespace {

// Records the source string of each request, so a test can tell which button asked and in what
// order.
class FakeShop : public IShopOpener {
 public:
  void OpenShop(const std::string& shopSource) override { opened.push_back(shopSource); }
  std::vector<std::string> opened;
};

class CurrencyBar : public CurrencyFixture {
 protected:
  // The label is added before the popup, which needs a handle to it. The fields are filled while
  // the popup is being added, so they are set by the time it starts.
  AddMoneyUIFX& NewPopup(const std::string& name, Enums::CurrencyType type) {
    engine::Object& object = world.CreateObject(name);
    auto& label = object.AddComponent<engine::Label>();
    return object.AddComponent<AddMoneyUIFX>([&](AddMoneyUIFX& fx) {
      fx.textBox = engine::Handle<engine::Label>(&label);
      fx.TextBeforeValue = "+";
      fx.TextAfterValue = "$";
      fx.CurrencyType = type;
    });
  }
  static const std::string& Text(AddMoneyUIFX& fx) { return fx.textBox.Get()->text; }
};

TEST_F(CurrencyBar, AddsInQuickSuccessionShowTheirRunningTotalPerCurrency) {
  AddMoneyUIFX& moneyPopup = NewPopup("Money", Enums::CurrencyType::soft);
  AddMoneyUIFX& gemPopup = NewPopup("Gem", Enums::CurrencyType::hard);
  // Lets both popups start and subscribe; an add before this would not reach them.
  StepFrames(1);
  money->Add(50, MoneySourceType::Other);
  EXPECT_EQ(Text(moneyPopup), "+50$");
  StepFrames(5);
  // While the first popup is still showing, later amounts add to its total: 50, then 80, then 100.
  // The last add comes in the same frame as the one before and must count too.
  money->Add(30, MoneySourceType::Other);
  EXPECT_EQ(Text(moneyPopup), "+80$");
  money->Add(20, MoneySourceType::Other);
  EXPECT_EQ(Text(moneyPopup), "+100$");
  // A gem add starts the gem label's own popup.
  gems->Add(5, "");
  EXPECT_EQ(Text(gemPopup), "+5$");
  EXPECT_EQ(Text(moneyPopup), "+100$");

  // Once the text has shrunk back, the next add shows its own amount; the end of the popup
  // closed the pooled banknote report.
  money->AddCollected("Room", "Corridor", 1);
  // Three seconds, enough for the popup to finish and hide itself.
  StepFrames(3 * 60);
  EXPECT_FALSE(moneyPopup.isActive());
  EXPECT_EQ(money->pooledArea(), "");
  // The popup is inactive now, yet this add must reach it, so its subscription has to outlast its
  // being hidden.
  money->Add(7, MoneySourceType::Other);
  EXPECT_EQ(Text(moneyPopup), "+7$");
}

TEST_F(CurrencyBar, APopupHiddenAndShownAgainStillCountsEachAddOnce) {
  AddMoneyUIFX& popup = NewPopup("Money", Enums::CurrencyType::soft);
  StepFrames(1);
  popup.object().SetActive(false);
  popup.object().SetActive(true);
  // Were the popup to subscribe a second time when shown again, this single add would read "+20$".
  money->Add(10, MoneySourceType::Other);
  EXPECT_EQ(Text(popup), "+10$");
  // The manager's own haptic listener and the popup's one.
  EXPECT_EQ(money->OnAddMoney.listeners.Count(), 2u);
}

TEST_F(CurrencyBar, TheButtonsOpenTheShopAtTheirPagesAndTokensShowOnceProgressionUnlocks) {
  FakeShop shop;
  // Bound before the controller is added, so that it can find the shop.
  world.services.Bind<IShopOpener>(&shop);
  engine::Object& bar = world.CreateObject("Bar");
  auto& moneyButton = world.CreateObject("Money", &bar.transform()).AddComponent<engine::Button>();
  auto& gemButton = world.CreateObject("Gem", &bar.transform()).AddComponent<engine::Button>();
  engine::Object& tokenGroup = world.CreateObject("Token", &bar.transform());
  auto& tokenButton = tokenGroup.AddComponent<engine::Button>();
  tokenGroup.SetActive(false);
  bar.AddComponent<CurrenciesUIController>([&](CurrenciesUIController& controller) {
    controller.moneyButton = engine::Handle<engine::Button>(&moneyButton);
    controller.gemButton = engine::Handle<engine::Button>(&gemButton);
    controller.tokens = engine::Handle<engine::Object>(&tokenGroup);
    controller.tokensButton = engine::Handle<engine::Button>(&tokenButton);
  });
  StepFrames(1);
  moneyButton.Click();
  gemButton.Click();
  // The token group is still inactive here, so the handler is called directly and not through
  // Click().
  tokenButton.onClick();
  EXPECT_EQ(shop.opened, (std::vector<std::string>{"Top_Panel_Money", "Top_Panel_Gem", "Top_Panel_Tokens"}));

  EXPECT_FALSE(tokenGroup.activeSelf());
  progression.Unlock();
  EXPECT_TRUE(tokenGroup.activeSelf());
  // The controller drops its listener once the tokens are shown, as there is nothing left to wait
  // for.
  EXPECT_EQ(progression.onUnlocked.Count(), 0u);
}

TEST_F(CurrencyBar, TheMoneySoundFollowsSoftMoneyAddsUntilDisabledAndNeedsAnAudioSource) {
  engine::Object& bar = world.CreateObject("Bar");
  bar.AddComponent<engine::AudioSource>();
  auto& sound = bar.AddComponent<CollectSfxController>();
  StepFrames(1);
  // Taken after the start, so it includes the sound's own listener as well as the manager's. The
  // checks below count from here.
  const size_t listening = money->OnAddMoney.listeners.Count();
  sound.SetEnabled(false);
  EXPECT_EQ(money->OnAddMoney.listeners.Count(), listening - 1);
  // Enabling the component again does not restore its listener; the count stays one lower.
  sound.SetEnabled(true);
  EXPECT_EQ(money->OnAddMoney.listeners.Count(), listening - 1);

  support::ExpectLog::Error("BuyingSfxController: Missing AudioSource component.");
  world.CreateObject("Silent").AddComponent<CollectSfxController>();
  StepFrames(1);
  // Without an audio source the component logs the error and does not subscribe at all.
  EXPECT_EQ(money->OnAddMoney.listeners.Count(), listening - 1);
}

class CurrencyPictures : public CurrencyFixture {
 protected:
  // The entries are uneven on purpose of the cases below: the second shelter has no pile picture,
  // soft money has two assets, hard currency has a picture of its own for the second shelter, and
  // tokens have no asset. The files are written before the asset service is built over their
  // folder.
  CurrencyPictures() {
    content.Write("Configs/MoneySpriteConfig",
                  {{"type", "MoneySpriteConfig"},
                   {"sceneSprites",
                    {{{"sceneName", "FlopHouse1"}, {"topPanel", "note-1"}, {"pile", "pile-1"}},
                     {{"sceneName", "FlopHouse2"}, {"topPanel", "note-2"}}}}});
    content.Write("Currencies/Soft", {{"type", "Currency"}, {"Type", "soft"}, {"defaultSprite", "a"}});
    content.Write("Currencies/Soft2", {{"type", "Currency"}, {"Type", "soft"}, {"defaultSprite", "b"}});
    content.Write("Currencies/Hard",
                  {{"type", "Currency"},
                   {"Type", "hard"},
                   {"defaultSprite", "gem"},
                   {"sceneSprites", {{{"sceneName", "FlopHouse2"}, {"sprite", "gem-2"}}}}});
    assets = std::make_unique<engine::Assets>(world, content.root());
    world.services.Bind<engine::Assets>(assets.get());
  }
  // Releases the assets while the content folder and the world they were built from still exist.
  ~CurrencyPictures() override { assets.reset(); }

  support::TempContent content;
  std::unique_ptr<engine::Assets> assets;
};

TEST_F(CurrencyPictures, MoneyPicturesFollowTheShelterAndTheBootSceneKeepsItsOwn) {
  engine::Object& object = world.CreateObject("Icon");
  // Without this the icon would go with the first scene, and the references below would dangle.
  world.KeepAcrossLoads(object);
  auto& image = object.AddComponent<engine::ImageView>();
  image.sprite = "authored";
  auto& picture = object.AddComponent<ChangeableCurrency>();
  StepFrames(1);
  EXPECT_EQ(image.sprite, "note-1");
  world.LoadScene("FlopHouse2");
  StepFrames(1);
  // The picture is applied by hand after the scene change, so the check does not depend on the
  // component noticing the change.
  picture.Apply();
  EXPECT_EQ(image.sprite, "note-2");

  support::ExpectLog::Error("Selected sprite is null. Check MoneySpriteConfig.");
  // The second shelter has no pile picture, so applying it logs the error and must keep the
  // previous sprite, not blank it.
  picture.moneyType = ChangeableCurrency::MoneyType::Pile;
  picture.Apply();
  EXPECT_EQ(image.sprite, "note-2");

  // Put back so that an untouched sprite can be told from "note-2". No error is expected in the
  // boot scene either.
  image.sprite = "authored";
  world.LoadScene("LoadApp");
  StepFrames(1);
  picture.Apply();
  EXPECT_EQ(image.sprite, "authored");
}

TEST_F(CurrencyPictures, TheRegistryKeepsTheFirstAssetOfEachTypeAndCurrenciesPickTheirShelterPicture) {
  auto soft = CurrencyRegistry::GetCurrencyByType(world, Enums::CurrencyType::soft);
  ASSERT_NE(soft, nullptr);
  EXPECT_EQ(soft->defaultSprite, "a");
  // Looks back through messages already logged, as the registry has met the duplicate by now.
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning,
                                           "Duplicate currency type found: soft. Skipping."));
  EXPECT_EQ(CurrencyRegistry::GetCurrencyByType(world, Enums::CurrencyType::token), nullptr);

  auto hard = CurrencyRegistry::GetCurrencyByType(world, Enums::CurrencyType::hard);
  ASSERT_NE(hard, nullptr);
  EXPECT_EQ(hard->IconScale, engine::Vec2(1, 1));
  // The first shelter has no entry among this currency's scene sprites, so the default is used
  // until the scene changes to the one that has.
  EXPECT_EQ(hard->GetSpriteForCurrentScene(world), "gem");
  world.LoadScene("FlopHouse2");
  StepFrames(1);
  EXPECT_EQ(hard->GetSpriteForCurrentScene(world), "gem-2");
}

}  // namespace
}  // namespace game::testing_currencies
