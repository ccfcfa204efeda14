#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Schema.h"
#include "game/economy/currencies/Currency.h"
#include "game/framework/popups/BasePopupModel.h"

namespace game {

/// One offer of the shop: the currency it grants and how much (soft money as a multiple of the
/// money bag).
struct Offer {
  /// What kind of offer this is, fixed by the record type.
  enum class Kind { Purchase, Ads, Cash };
  std::shared_ptr<Currency> currency;
  float rewardAmount = 100;
  Kind kind = Kind::Purchase;

  static void Describe(engine::Schema<Offer>& offer) {
    offer.Field("Currency", &Offer::currency).Field("rewardAmount", &Offer::rewardAmount);
  }
};

/// A gem pack. It grants at once: the game takes no real payment.
struct PurchaseOffer : Offer {
  static void Describe(engine::Schema<PurchaseOffer>& offer) { offer.Base<Offer>(); }
};

/// Money bought with gems.
struct CashOffer : Offer {
  int Price = 5;
  CashOffer() { kind = Kind::Cash; }
  static void Describe(engine::Schema<CashOffer>& offer) {
    offer.Base<Offer>().Field("Price", &CashOffer::Price);
  }
};

/// A daily offer, taken by watching a video (the first of a day free where it says so), a
/// limited number of times a day.
struct AdsOffer : Offer {
  std::string DailyOfferId;
  std::string claimText;
  bool isFirstFree = false;
  int activatesCount = 3;
  int activates = 0;

  AdsOffer() { kind = Kind::Ads; }

  bool CanActivate() const { return activates < activatesCount; }
  bool CanFreeActivate() const { return activates <= 0 && isFirstFree; }

  static void Describe(engine::Schema<AdsOffer>& offer) {
    offer.Base<Offer>()
        .Field("DailyOfferId", &AdsOffer::DailyOfferId)
        .Field("claimText", &AdsOffer::claimText)
        .Field("isFirstFree", &AdsOffer::isFirstFree)
        .Field("activatesCount", &AdsOffer::activatesCount);
  }
};

/// The shop's offers and the order of its content.
class ShopPopupModel : public BasePopupModel {
 public:
  std::vector<PurchaseOffer> GemOffers;
  std::vector<AdsOffer> DailyOffers;
  std::vector<CashOffer> MoneyOffers;
  std::vector<int> ActivatesCounts;
  std::vector<std::string> desiredOffersOrder{"--MoneyOffers--",
                                              "Shop_SpecialOfferPrefab_PremiumPack",
                                              "Shop_SpecialOfferPrefab_NoAdsPack",
                                              "--GemOffers--",
                                              "Shop_SpecialOfferPrefab_StrongStaff",
                                              "Shop_SpecialOfferPrefab_FastStaff",
                                              "Shop_SpecialOfferPrefab_CapacityPack",
                                              "Shop_SpecialOfferPrefab_TransportPack",
                                              "--DailyOffers--",
                                              "Shop_SpecialOfferPrefab_SpecialOffer"};

  /// Daily offer i takes the overriding limit i, where both exist.
  void RemoteSyncRvActivations() {
    for (size_t i = 0; i < DailyOffers.size() && i < ActivatesCounts.size(); ++i)
      DailyOffers[i].activatesCount = ActivatesCounts[i];
  }

  static void Describe(engine::Schema<ShopPopupModel>& model) {
    model.Base<BasePopupModel>()
        .Field("GemOffers", &ShopPopupModel::GemOffers)
        .Field("DailyOffers", &ShopPopupModel::DailyOffers)
        .Field("MoneyOffers", &ShopPopupModel::MoneyOffers)
        .Field("ActivatesCounts", &ShopPopupModel::ActivatesCounts)
        .Field("desiredOffersOrder", &ShopPopupModel::desiredOffersOrder);
  }
};

}  // namespace game
