#pragma once

#include <string>

#include "engine/core/Publisher.h"
#include "game/framework/save/Save_LoadBase.h"

namespace game {

class ISaveFeature;

/// A scripted progression step that the scene fires once: its number, its name, whether it
/// closes its series, and whether it was already sent, kept in the shelter's file under the
/// saver's key followed by " opened".
class AnalitycsProgressStep : public Save_LoadBase {
 public:
  bool isOpend = false;
  int index = 0;
  std::string EventName;
  bool LastEvent = false;

  ISaveFeature* _saveFeature = nullptr;
  engine::IPublisher* _publisher = nullptr;

  static void Describe(engine::Schema<AnalitycsProgressStep>& step);

  /// Reads the sent flag; when none is stored yet, stores the current one.
  void Load() override;
  void Save() override;
  virtual void Activate() = 0;

 protected:
  std::string OpenedKey() const { return Key + " opened"; }
  void Report(engine::ProgressionLevel level, engine::ProgressionStatus status, int id,
              engine::AnalyticsParameters parameters);
};

/// A scripted mission: closes the area before it, starts its own and, as the last of its
/// series, closes itself at once.
class AnalitycsMission : public AnalitycsProgressStep {
 public:
  static void Describe(engine::Schema<AnalitycsMission>& mission);
  void Activate() override;
};

/// A scripted mini-level: closes the one before it and starts its own, which completes at once
/// unless it is the last of its series.
class AnalitycsMiniLevel : public AnalitycsProgressStep {
 public:
  static void Describe(engine::Schema<AnalitycsMiniLevel>& level);
  void Activate() override;
};

}  // namespace game
