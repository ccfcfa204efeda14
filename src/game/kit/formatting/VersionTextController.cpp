/*
 * Fills a label once, on creation, with versionText followed by the bound version, so "v" and
 * "1.2" give "v1.2".
 */
#include "game/kit/formatting/VersionTextController.h"

namespace game {

void VersionTextController::OnCreated() {
  if (!text) text = object().GetComponent<engine::Label>();
  if (!text) {
    // The return matters as much as the removal: text is empty here and is used below.
    world().Destroy(*this);
    return;
  }
  if (version_ == nullptr) engine::Log::Warning("[VersionTextController] No application version is bound");
  text->SetText(versionText + (version_ != nullptr ? version_->Version() : std::string()));
}

void VersionTextController::Describe(engine::Schema<VersionTextController>& controller) {
  controller.Base<BaseController<BaseControllerConfig>>()
      .Field("text", &VersionTextController::text)
      .Field("versionText", &VersionTextController::versionText)
      .Service(&VersionTextController::version_);
}

}  // namespace game
