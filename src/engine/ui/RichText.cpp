/*
 * Splits marked-up text into spans that each carry one colour and one size scale. Parse walks the
 * text once, gathering plain characters and keeping a stack of open colours and another of open
 * sizes. A tag it cannot understand stays in the text as written, so bad markup shows up instead
 * of vanishing.
 */
#include "engine/ui/RichText.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Numbers.h"
#include "engine/render/Colour.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {
    {"red", 0xFF3B30},    {"green", 0x34C759}, {"blue", 0x2F7BFF},   {"yellow", 0xFFD60A},
    {"orange", 0xFF9500}, {"gold", 0xFFC21A},  {"white", 0xFFFFFF},  {"black", 0x000000},
    {"grey", 0x8E8E93},   {"gray", 0x8E8E93},  {"purple", 0xAF52DE}, {"pink", 0xFF6FAE},
    {"cyan", 0x32D7E6},   {"brown", 0xA2845E},
};

// An empty text gives true with 0, and `out` may hold a partial value after a failure, so the
// caller checks the length first. Eight digits are the most that fit in 32 bits.
bool HexDigits(std::string_view text, std::uint32_t& out) {
  out = 0;
  for (char c : text) {
    int digit = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
    if (digit < 0) return false;
    out = out * 16 + static_cast<std::uint32_t>(digit);
  }
  return true;
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

// On failure `colour` is left as it was. Names must match exactly, in lower case.
bool RichText::ParseColour(std::string_view text, glm::vec4& colour) {
  text = Unquote(text);
  if (!text.empty() && text.front() == '#') {
    std::uint32_t value = 0;
    std::string_view digits = text.substr(1);
    if ((digits.size() != 6 && digits.size() != 8) || !HexDigits(digits, value)) return false;
    if (digits.size() == 8) {
      // The last two of eight digits are the opacity: #FF800080 gives the colour FF8000 and an
      // alpha of 128 / 255, about 0.5.
      colour = Colour::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255.0f);
    } else {
      colour = Colour::Hex(value);
    }
    return true;
  }
  for (auto [name, rgb] : kNamed) {
    if (name == text) {
      colour = Colour::Hex(rgb);
      return true;
    }
  }
  return false;
}

std::vector<TextSpan> RichText::Parse(std::string_view text, float baseSize) {
  std::vector<TextSpan> spans;
  // The bottom entries are the style of untagged text and are never popped, so back() is valid
  // even after a stray closing tag.
  std::vector<glm::vec4> colours{glm::vec4(0.0f)};
  std::vector<float> sizes{1.0f};
  std::string pending;
  // Must run before a stack changes, because the pending text belongs to the style that was open
  // so far. Text in the same style as the last span is joined to it.
  auto flush = [&] {
    if (pending.empty()) return;
    if (!spans.empty() && spans.back().colour == colours.back() && spans.back().sizeScale == sizes.back()) {
      spans.back().text += pending;
    } else {
      spans.push_back(TextSpan{pending, colours.back(), sizes.back()});
    }
    pending.clear();
  };
  size_t at = 0;
  while (at < text.size()) {
    // A '<' with no '>' after it is ordinary text.
    size_t close = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
    if (close == std::string_view::npos) {
      pending += text[at++];
      continue;
    }
    std::string_view tag = text.substr(at + 1, close - at - 1);
    bool known = true;
    // Bold and italic tags are accepted but change nothing; they are just dropped from the text.
    if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
    } else if (tag == "/color" || tag == "/colour") {
      flush();
      if (colours.size() > 1) colours.pop_back();
    } else if (tag == "/size") {
      flush();
      if (sizes.size() > 1) sizes.pop_back();
    } else if (tag.starts_with("color=") || tag.starts_with("colour=")) {
      glm::vec4 colour;
      known = ParseColour(tag.substr(tag.find('=') + 1), colour);
      if (known) {
        flush();
        colours.push_back(colour);
      }
    } else if (tag.starts_with("size=")) {
      std::string_view value = Unquote(tag.substr(5));
      bool percent = value.ends_with('%');
      if (percent) value.remove_suffix(1);
      double number = 0;
      known = ParseFloatText(value, number) && number >= 0;
      if (known) {
        flush();
        // Both forms become a share of the label's size: "50%" gives 0.5, and so does "24" with a
        // base of 48. Nested sizes replace each other and do not multiply.
        float scale = percent ? static_cast<float>(number / 100.0) : static_cast<float>(number) / baseSize;
        sizes.push_back(scale);
      }
    } else {
      known = false;
    }
    if (!known) {
      pending += text.substr(at, close - at + 1);
    }
    at = close + 1;
  }
  flush();
  return spans;
}

}  // namespace engine
