/*
 * Checks a web address and hands it to SDL to open. Open() asks IsAllowed() first, so a refused
 * address is logged and never reaches SDL.
 */
#include "platform/device/SdlLinks.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace platform {
namespace {

// `prefix` must already be lower case, since only `text` is folded.
bool StartsWithLower(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool SdlLinks::IsAllowed(std::string_view url) {
  std::string_view rest;
  if (StartsWithLower(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithLower(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  for (char c : url) {
    // As a signed char, a byte from 0x80 up would be negative and be refused as a control
    // character.
    auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  auto hostEnd = rest.find_first_of("/?#");
  std::string_view host = rest.substr(0, hostEnd);
  // Skips a user name and password, so `user@` with nothing after it has no host. A bare `:80` is
  // refused below for the same reason.
  if (auto at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
  return !host.empty() && host.front() != ':';
}

bool SdlLinks::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    engine::Log::Warning("[SdlLinks] Refused to open '{}': only http and https addresses are allowed", url);
    return false;
  }
  // SDL needs a terminated string, which a view does not promise.
  std::string copy(url);
  if (SDL_OpenURL(copy.c_str()) != 0) {
    engine::Log::Warning("[SdlLinks] Could not open '{}': {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
