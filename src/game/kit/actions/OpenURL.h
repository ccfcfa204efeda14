#pragma once

#include <string>

#include "engine/core/Links.h"
#include "engine/scene/Component.h"

namespace game {

/// Opens a web page (store page, privacy policy) from an event list.
class OpenURL : public engine::Component {
 public:
  /// An empty address opens nothing.
  void Open_URL(std::string url) {
    if (!url.empty() && links_ != nullptr) links_->Open(url);
  }

  static void Describe(engine::Schema<OpenURL>& open) {
    open.Base<engine::Component>().Operation("Open_URL", &OpenURL::Open_URL).Service(&OpenURL::links_);
  }

 private:
  engine::ILinks* links_ = nullptr;
};

}  // namespace game
