#pragma once

namespace game {

/// Something that can be held up and let go again: a point, a zone, a room.
class IBusy {
 public:
  virtual ~IBusy() = default;
  virtual void SetBusy() = 0;
  virtual void SetFree() = 0;
};

}  // namespace game
