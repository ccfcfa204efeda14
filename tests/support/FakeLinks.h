#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Links.h"

namespace support {

/// Links that open nothing and remember every address they were given; `SetAnswer` decides
/// whether opening succeeds.
class FakeLinks : public engine::ILinks {
 public:
  bool Open(std::string_view url) override {
    opened_.emplace_back(url);
    return answer_;
  }

  void SetAnswer(bool answer) { answer_ = answer; }
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
  bool answer_ = true;
};

}  // namespace support
