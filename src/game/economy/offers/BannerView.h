#pragma once

#include "engine/core/Handle.h"
#include "engine/reflect/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

namespace game {

/// The pieces of the offer banner's view: named once on the view itself and handed over whole
/// to the banner manager that fills them in.
struct BannerView {
  engine::Handle<engine::Object> RV_BannerUI;
  engine::Handle<engine::Object> TimerRedLine;
  engine::Handle<engine::Object> DefaultButtonGroup;
  engine::Handle<engine::ImageView> Icon;
  engine::Handle<engine::Label> HeaderText;
  engine::Handle<engine::Label> TimerText;
  engine::Handle<engine::Label> SpreeTimerText;
  engine::Handle<engine::Label> DescriptionText;
  engine::Handle<engine::Label> AdditionalDescriptionText;
  engine::Handle<engine::Label> CyrrencyCostText;
  engine::Handle<engine::Button> BuyButton;
  engine::Handle<engine::Button> PlayRVButton;
  engine::Handle<engine::Button> CloseButton;
  engine::Handle<engine::Button> GetFreeButton;
  engine::Handle<engine::ImageView> BuyButtonSprite;

  /// Lists the pieces as fields of the component that holds them, in this order.
  template <typename T>
  static engine::Schema<T>& DescribeView(engine::Schema<T>& holder) {
    return holder.Field("RV_BannerUI", &BannerView::RV_BannerUI)
        .Field("TimerRedLine", &BannerView::TimerRedLine)
        .Field("DefaultButtonGroup", &BannerView::DefaultButtonGroup)
        .Field("Icon", &BannerView::Icon)
        .Field("HeaderText", &BannerView::HeaderText)
        .Field("TimerText", &BannerView::TimerText)
        .Field("SpreeTimerText", &BannerView::SpreeTimerText)
        .Field("DescriptionText", &BannerView::DescriptionText)
        .Field("AdditionalDescriptionText", &BannerView::AdditionalDescriptionText)
        .Field("CyrrencyCostText", &BannerView::CyrrencyCostText)
        .Field("BuyButton", &BannerView::BuyButton)
        .Field("PlayRVButton", &BannerView::PlayRVButton)
        .Field("CloseButton", &BannerView::CloseButton)
        .Field("GetFreeButton", &BannerView::GetFreeButton)
        .Field("BuyButtonSprite", &BannerView::BuyButtonSprite);
  }
};

}  // namespace game
