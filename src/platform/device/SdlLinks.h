#pragma once

#include <string_view>

#include "engine/core/Links.h"

namespace platform {

/// Opens web pages with the system's browser, never through a shell. Only http and https
/// addresses with a host and no spaces or control characters are handed on.
class SdlLinks : public engine::ILinks {
 public:
  bool Open(std::string_view url) override;

  static bool IsAllowed(std::string_view url);
};

}  // namespace platform
