/*
 * Drives a saver's automatic loads and saves and builds its keys. Creation and start call `Load`
 * when their flags ask for it, while pause and quit both go through `DetectQuit`, where `isQuited`
 * keeps a pause followed by a quit from saving twice. The key helpers write only to `Key`; values
 * already stored under an older key are not moved.
 */
#include "game/framework/save/Save_LoadBase.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/Preferences.h"
#include "engine/scene/World.h"

namespace game {

void Save_LoadBase::Describe(engine::Schema<Save_LoadBase>& saver) {
  saver.Base<engine::Component>()
      .Field("Key", &Save_LoadBase::Key)
      .Field("LoadInManager", &Save_LoadBase::LoadInManager)
      .Field("SaveInManager", &Save_LoadBase::SaveInManager)
      .Field("LoadInAwake", &Save_LoadBase::LoadInAwake)
      .Field("LoadInStart", &Save_LoadBase::LoadInStart)
      .Field("SaveInQuit", &Save_LoadBase::SaveInQuit)
      .Field("KeyFromName", &Save_LoadBase::KeyFromName)
      .Field("ParentsCount", &Save_LoadBase::ParentsCount)
      .Operation("Load", &Save_LoadBase::Load)
      .Operation("Save", &Save_LoadBase::Save)
      .Operation("ResetProgress", &Save_LoadBase::ResetProgress)
      .Operation("DetectQuit", &Save_LoadBase::DetectQuit)
      .Service(&Save_LoadBase::preferences_);
}

void Save_LoadBase::OnCreated() {
  if (LoadInAwake) Load();
}

void Save_LoadBase::OnStart() {
  if (LoadInStart) Load();
}

void Save_LoadBase::OnApplicationPause(bool paused) {
  if (paused) {
    DetectQuit();
  } else {
    // Resuming arms the next pause or quit save again.
    isQuited = false;
  }
}

void Save_LoadBase::OnApplicationQuit() { DetectQuit(); }

void Save_LoadBase::DetectQuit() {
  if (!SaveInQuit || isQuited) return;
  Save();
  isQuited = true;
}

void Save_LoadBase::ResetProgress() {
  if (preferences_ != nullptr) preferences_->Delete(Key);
}

std::string Save_LoadBase::Name() const { return "+'" + object().name + "'"; }

// Appends to the current key, so a second call adds the name again.
void Save_LoadBase::AddGameObjNameToKey() { Key += object().name; }

void Save_LoadBase::GenerateGuid() {
  // A version 4 GUID from the world's random source, so that runs stay repeatable.
  uint8_t bytes[16];
  for (int i = 0; i < 16; i += 4) {
    uint32_t word = world().random.NextUInt();
    for (int j = 0; j < 4; ++j) bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
  }
  // The high four bits of byte 6 hold the version and the top two bits of byte 8 the variant: 0xAB
  // becomes 0x4B, and 0xFF becomes 0xBF.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  std::string text;
  for (int i = 0; i < 16; ++i) {
    // Hyphens before these bytes give the usual 8-4-4-4-12 grouping of hex digits.
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text += fmt::format("{:02x}", bytes[i]);
  }
  Key = text;
}

void Save_LoadBase::SetKeyForName() {
  if (!KeyFromName) return;
  std::vector<const std::string*> names{&object().name};
  for (engine::Transform* parent = transform().parent(); parent != nullptr; parent = parent->parent()) {
    // `names` already counts the object itself. With `ParentsCount` 0 the loop stops at once and
    // the key is the bare name; with 1 it takes one parent; a negative count climbs to the root.
    if (ParentsCount >= 0 && static_cast<int>(names.size()) > ParentsCount) break;
    names.push_back(&parent->object().name);
  }
  std::string key;
  // The names were gathered from the object upwards, so walking them backwards puts the outermost
  // parent first, as in "Root/Shelf/Box".
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (it != names.rbegin()) key.push_back('/');
    key += **it;
  }
  Key = key;
}

}  // namespace game
