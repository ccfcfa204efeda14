/*
 * Runs the reward popup from its entrance to its closing. OnInitialize picks one of two coroutine
 * layouts, depending on whether the model has a main icon with a sprite. The layout fills the
 * widgets, registers the payments as onClaim listeners and sets CanClaim only after its last
 * tween. Claim then marks the model paid, invokes those listeners and hides the popup. The
 * listeners pay through PurchaseRewardFeature before they launch the flying icons, which are
 * decoration only. Widgets are reached through handles and may be absent; an absent picture or
 * label does not stop a payment.
 */
#include "game/meta/showcase/PurchaseShowcaseController.h"

#include "engine/async/Tween.h"
#include "engine/content/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currency_bar/CurrenciesUIController.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/economy/star_level/UICollectiblesSpawner.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/kit/formatting/MoneyFormatScript.h"
#include "game/meta/showcase/PurchaseRewardFeature.h"

namespace game {

namespace {
// The same number flies whatever the amount: a reward of 10 and one of 10000 both send five.
constexpr int kFlyingIcons = 5;

void SetShown(engine::Object* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

/// The fly-in template of a currency: the shelter's own banknote in the second shelter.
std::string EffectTemplate(engine::World& world, Enums::CurrencyType type) {
  switch (type) {
    case Enums::CurrencyType::soft: {
      const int index = world.BuildIndexOf(world.activeScene().name());
      return index == 2 ? "UI/ScreenEffect/MoneyFH2" : "UI/ScreenEffect/MoneyFH1";
    }
    case Enums::CurrencyType::hard:
      return "UI/ScreenEffect/Gem";
    case Enums::CurrencyType::token:
      return "UI/ScreenEffect/Token";
  }
  // An empty path tells FlyIcons that this currency has no flight.
  return {};
}
}  // namespace

void PurchaseShowcaseElement::ShowPicture(engine::ImageView* image, const std::string& sprite) {
  if (image == nullptr) return;
  image->sprite = sprite;
  if (auto* label = image->object().GetComponent<engine::Label>()) label->SetText(sprite);
}

void PurchaseShowcaseElement::Describe(engine::Schema<PurchaseShowcaseElement>& element) {
  element.Base<engine::Component>()
      .Field("Image", &PurchaseShowcaseElement::Image)
      .Field("DescriptionText", &PurchaseShowcaseElement::DescriptionText);
}

void PurchaseShowcaseController::OnInitialize() {
  if (engine::Button* claim = claimButton.Get())
    claim->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { Claim(); });
  // Both layouts set the showcase to scale zero and grow it back to this value, so it has to be
  // read before either one starts.
  if (engine::Transform* showcase = ShowcaseObject.Get()) authoredScale_ = showcase->localScale();
  // Without a model no layout runs and CanClaim stays false, so a press on the button is logged
  // but pays nothing.
  if (!model) return;
  // A main icon with an empty sprite counts as none, and its scale and description are then
  // ignored too.
  if (model->MainIcon && !model->MainIcon->Sprite.empty()) {
    setup_ = SetupWithMainIcon();
  } else {
    setup_ = SetupWithoutMainIcon();
  }
}

// Clones the element template under the layout parent and fills in its picture and text. The
// element is returned at scale zero, so it stays invisible until the caller tweens it up. Null
// comes back when the template, the parent or the instance generator is missing; callers then skip
// the element but still register its payment.
engine::Object* PurchaseShowcaseController::MakeElement(const std::string& sprite, engine::Vec2 scale,
                                                        const std::string& text) {
  engine::Object* original = elementTemplate.Get();
  engine::Transform* parent = LayoutGroupParent.Get();
  if (original == nullptr || parent == nullptr || _diInstanceGenerator == nullptr) return nullptr;
  engine::Object& made = _diInstanceGenerator->Instantiate(*original, parent);
  made.SetActive(true);
  if (auto* element = made.GetComponent<PurchaseShowcaseElement>()) {
    if (engine::ImageView* image = element->Image.Get()) {
      PurchaseShowcaseElement::ShowPicture(image, sprite);
      image->transform().SetLocalScale({scale.x, scale.y, 1});
    }
    if (engine::Label* label = element->DescriptionText.Get()) label->SetText(text);
  }
  made.transform().SetLocalScale({0, 0, 0});
  return &made;
}

// Expects MainIcon to hold a value, which OnInitialize has checked. The showcase pops in first,
// then the currencies and after them the effects, and only then can the player claim.
engine::Task PurchaseShowcaseController::SetupWithMainIcon() {
  engine::Transform* showcase = ShowcaseObject.Get();
  const ScalableSprite& icon = *model->MainIcon;
  if (engine::Label* amount = rewardAmountText.Get()) {
    // An offer without a description hides the label's object instead of showing an empty text.
    amount->object().SetActive(!icon.Description.empty());
    amount->SetText(icon.Description);
  }
  if (engine::ImageView* image = MainIconImage.Get()) {
    image->object().SetActive(true);
    PurchaseShowcaseElement::ShowPicture(image, icon.Sprite);
    image->transform().SetLocalScale({icon.Scale.x, icon.Scale.y, 0});
  }
  if (showcase != nullptr) {
    showcase->SetLocalScale({0, 0, 0});
    co_await engine::Tween::ScaleTo(*showcase, authoredScale_, 0.4f).Eased(engine::Ease::OutBack).Unscaled();
  }
  // Handles are kept instead of pointers because the loop below suspends between tweens, and an
  // element may be destroyed in the meantime.
  std::vector<engine::Handle<engine::Transform>> appear;
  for (const Reward& reward : model->Rewards) {
    // A reward without a currency gets neither an element nor a listener.
    if (!reward.currency) continue;
    engine::Object* element =
        MakeElement(reward.currency->GetSpriteForCurrentScene(world()), reward.currency->IconScale,
                    MoneyFormatScript::MoneyFormat(reward.Amount, 2));
    engine::Handle<engine::Transform> from = element != nullptr ? &element->transform() : nullptr;
    // The reward is captured by value and the element by handle, since this runs only when the
    // player claims, long after the loop has ended. The payment comes first and does not depend on
    // the element existing.
    onClaim.AddListener([this, reward, from] {
      GiveReward(reward);
      FlyIcons(reward, from.Get());
    });
    if (element != nullptr) appear.emplace_back(&element->transform());
  }
  for (const AdditionalPurchaseShowcase& effect : model->AdditionalIcons) {
    if (engine::Object* element = MakeElement(effect.Sprite, effect.IconScale, effect.Description))
      appear.emplace_back(&element->transform());
  }
  // Awaiting inside the loop makes the elements appear one by one. With two currencies and one
  // effect the claim opens after about 0.4 + 3 * 0.3 = 1.3 seconds.
  for (const auto& handle : appear) {
    if (engine::Transform* element = handle.Get())
      co_await engine::Tween::ScaleTo(*element, engine::Vec3(1.0f), 0.3f)
          .Eased(engine::Ease::OutBack)
          .Unscaled();
  }
  CanClaim = true;
}

// Uses the single large picture and label for the first reward, or for the first effect when the
// offer has no currencies. In that second case no listener is registered, so claiming just closes
// the popup.
engine::Task PurchaseShowcaseController::SetupWithoutMainIcon() {
  engine::ImageView* image = MainIconImage.Get();
  engine::Label* amount = rewardAmountText.Get();
  SetShown(image != nullptr ? &image->object() : nullptr, true);
  SetShown(amount != nullptr ? &amount->object() : nullptr, true);
  if (model->Rewards.empty()) {
    if (!model->AdditionalIcons.empty()) {
      const AdditionalPurchaseShowcase& first = model->AdditionalIcons.front();
      if (image != nullptr) {
        PurchaseShowcaseElement::ShowPicture(image, first.Sprite);
        image->transform().SetLocalScale({first.IconScale.x, first.IconScale.y, 0});
      }
      if (amount != nullptr) amount->SetText(first.Description);
    }
  } else {
    // The first reward is the one shown, but every reward is paid: an offer that was taken
    // must not lose what it gave.
    const Reward& first = model->Rewards.front();
    if (first.currency) {
      if (image != nullptr) {
        PurchaseShowcaseElement::ShowPicture(image, first.currency->GetSpriteForCurrentScene(world()));
        // The large picture takes half of the currency's icon scale: an IconScale of (1, 1) is
        // shown at (0.5, 0.5).
        const engine::Vec2 half = first.currency->IconScale * 0.5f;
        image->transform().SetLocalScale({half.x, half.y, 0});
      }
      if (amount != nullptr) amount->SetText(MoneyFormatScript::MoneyRoundedFormat(first.Amount));
    }
    engine::Handle<engine::Transform> from = image != nullptr ? &image->transform() : nullptr;
    // Three rewards register three payments but only one flight, because just the first reward has
    // a picture for its icons to start from.
    for (size_t i = 0; i < model->Rewards.size(); ++i) {
      const Reward reward = model->Rewards[i];
      onClaim.AddListener([this, reward, from, i] {
        GiveReward(reward);
        if (i == 0) FlyIcons(reward, from.Get());
      });
    }
  }
  if (engine::Transform* showcase = ShowcaseObject.Get()) {
    showcase->SetLocalScale({0, 0, 0});
    co_await engine::Tween::ScaleTo(*showcase, authoredScale_, 0.3f).Eased(engine::Ease::OutBack).Unscaled();
  }
  CanClaim = true;
}

// Called after the reward has been paid, so each early return here costs only the animation and
// never the money.
void PurchaseShowcaseController::FlyIcons(const Reward& reward, engine::Transform* from) {
  if (!reward.currency || _runtimeUIFeature == nullptr || _diInstanceGenerator == nullptr) return;
  const std::string path = EffectTemplate(world(), reward.currency->Type);
  if (path.empty() || !_diInstanceGenerator->IsTemplate(path)) return;
  engine::Object* spawnerObject = _runtimeUIFeature->CollectiblesSpawner.Get();
  auto* spawner = spawnerObject != nullptr ? spawnerObject->GetComponent<UICollectiblesSpawner>() : nullptr;
  if (spawner == nullptr) return;
  // Start and end stay unset when the source picture or the currency's pill cannot be found, and
  // the spawner is called all the same.
  std::optional<glm::vec2> start;
  if (from != nullptr) start = glm::vec2(UICollectiblesSpawner::PointOf(*from));
  // The icons fly home to their currency's pill on the bar.
  std::optional<glm::vec2> end;
  if (auto* bar = world().FindFirst<CurrenciesUIController>()) {
    if (engine::Transform* pill = bar->PillOf(reward.currency->Type))
      end = glm::vec2(UICollectiblesSpawner::PointOf(*pill));
  }
  spawner->Spawn(path, kFlyingIcons, start, end);
}

void PurchaseShowcaseController::Claim() {
  // The log comes before the guard, so presses that are refused are recorded as well.
  if (_analyticsFeature != nullptr)
    _analyticsFeature->LogPopupAction("PurchaseShowcaseController", "Collect Purchase Rewards", "UI_Top",
                                      "-");
  if (!CanClaim || hiding()) return;
  // The flag is cleared before anything is paid, so a further press stops at the guard. MarkPaid
  // also precedes the payments, which keeps the quit handling from paying the same model again.
  CanClaim = false;
  if (model && _purchaseRewardFeature != nullptr) _purchaseRewardFeature->MarkPaid(*model);
  onClaim.Invoke();
  onClaim.RemoveAllListeners();
  PopUpHide();
}

// Leaves the payment to the feature; without a model or the feature nothing is added.
void PurchaseShowcaseController::GiveReward(const Reward& reward) {
  if (model && _purchaseRewardFeature != nullptr) _purchaseRewardFeature->PayReward(*model, reward);
}

// Shrinks the showcase and fades the backdrop together over animationDuration, in unscaled time so
// that a paused time scale does not hold the popup open. Without a backdrop it finishes at once
// and the shrink is skipped too.
engine::Task PurchaseShowcaseController::HideAnimation() {
  engine::Object* backdrop = background.Get();
  if (backdrop == nullptr) co_return;
  auto* group = backdrop->GetComponent<engine::CanvasGroup>();
  // The fade needs a CanvasGroup, so one is added when the backdrop was authored without it.
  if (group == nullptr) group = &backdrop->AddComponent<engine::CanvasGroup>();
  group->alpha = 1;
  engine::Sequence hide = engine::Tween::NewSequence(*this);
  if (engine::Transform* showcase = ShowcaseObject.Get())
    hide.Join(
        engine::Tween::ScaleTo(*showcase, engine::Vec3(0.0f), animationDuration).Eased(hideScaleEasing));
  hide.Join(engine::Tween::Float(
                *group, [group] { return group->alpha; }, [group](float alpha) { group->alpha = alpha; }, 0,
                animationDuration)
                .Eased(hideFadeEasing));
  hide.Unscaled();
  co_await hide;
}

// Binds the authored widgets, timings and services by name. CanClaim, onClaim and the running
// setup are left out because they are state of one opening.
void PurchaseShowcaseController::Describe(engine::Schema<PurchaseShowcaseController>& popup) {
  popup.Base<BasePopupController<PurchaseShowcaseModel>>()
      .Field("ShowcaseObject", &PurchaseShowcaseController::ShowcaseObject)
      .Field("rewardAmountText", &PurchaseShowcaseController::rewardAmountText)
      .Field("MainIconImage", &PurchaseShowcaseController::MainIconImage)
      .Field("LayoutGroupParent", &PurchaseShowcaseController::LayoutGroupParent)
      .Field("elementTemplate", &PurchaseShowcaseController::elementTemplate)
      .Field("background", &PurchaseShowcaseController::background)
      .Field("claimButton", &PurchaseShowcaseController::claimButton)
      .Field("animationDuration", &PurchaseShowcaseController::animationDuration)
      .Field("hideFadeEasing", &PurchaseShowcaseController::hideFadeEasing)
      .Field("hideScaleEasing", &PurchaseShowcaseController::hideScaleEasing)
      .Service(&PurchaseShowcaseController::_levelFeature)
      .Service(&PurchaseShowcaseController::_runtimeUIFeature)
      .Service(&PurchaseShowcaseController::_analyticsFeature)
      .Service(&PurchaseShowcaseController::_purchaseRewardFeature)
      .Operation("Claim", &PurchaseShowcaseController::Claim);
}

}  // namespace game
