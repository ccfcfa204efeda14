/*
 * Keeps key and value data in JSON files and a parsed copy of each file in memory. Nearly every
 * operation goes through Current, which picks the file name from the variant and active scene and
 * lets Refresh compare the cached text with the disk; a change then edits the cached data and ends
 * in Write. Write moves a damaged file aside before it replaces it, and leaves the entry marked
 * unwritten if anything fails. Sync retries the marked entries, on its own from the handlers that
 * Hook installs and a last time from Dispose.
 */
#include "game/framework/save/JsonSaveFeature.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "engine/scene/World.h"
#include "game/framework/hub/MonoFeature.h"

namespace game {
namespace {

// Bounds the search for a free name in KeepAside; once this many copies exist, a damaged file is
// no longer replaced.
constexpr int kMostKeptAside = 100;

// ASCII ranges are compared directly, so the result does not depend on the locale, and each byte
// of a multi-byte character counts as not plain.
bool IsPlainCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

}  // namespace

JsonSaveFeature::JsonSaveFeature() : alive_(std::make_shared<bool>(true)) {}

JsonSaveFeature::~JsonSaveFeature() = default;

void JsonSaveFeature::Describe(engine::Schema<JsonSaveFeature>& feature) {
  feature.Base<BaseFeature<>>()
      .Service(&JsonSaveFeature::world_)
      .Service(&JsonSaveFeature::storage_)
      .Service(&JsonSaveFeature::mono_);
}

// Works byte by byte: "Old Mill" becomes "Old-20MillData.json". A "-" in the name is itself
// written as "-2D", so it cannot be mistaken for the start of an escape. A leading dot is escaped
// too, giving "-2E", while later dots stay. An empty scene name gives just "Data.json".
std::string JsonSaveFeature::ShelterFileName(std::string_view sceneName) {
  std::string name;
  for (size_t i = 0; i < sceneName.size(); ++i) {
    char c = sceneName[i];
    if (IsPlainCharacter(c) && !(i == 0 && c == '.')) {
      name.push_back(c);
    } else {
      // The cast keeps bytes above 0x7F from being formatted as negative numbers, which would
      // break the two-digit form.
      name += fmt::format("-{:02X}", static_cast<unsigned char>(c));
    }
  }
  return name + "Data.json";
}

std::optional<std::string> JsonSaveFeature::GetSavePathStatic(SaveFileVariant variant,
                                                              std::string_view sceneName) {
  switch (variant) {
    case SaveFileVariant::General:
      return "GeneralData.json";
    case SaveFileVariant::Player:
      return "PlayerData.json";
    case SaveFileVariant::FlopHouseSpecific:
      return ShelterFileName(sceneName);
  }
  // Reached only by a value outside the enum cases, such as one cast from an integer; callers
  // treat the empty result as "do nothing".
  engine::Log::Error("[JsonSaveFeature] Unknown save file variant {}", static_cast<int>(variant));
  return std::nullopt;
}

// The shelter file follows the scene that is active at the moment of the call, so the same variant
// can name another file after a scene change.
std::optional<std::string> JsonSaveFeature::GetSavePath(SaveFileVariant variant) const {
  std::string_view scene =
      world_ != nullptr ? std::string_view(world_->activeScene().name()) : std::string_view();
  return GetSavePathStatic(variant, scene);
}

// Called at the start of operations rather than in the constructor, where the service pointers are
// still null. The flag keeps later calls from adding the handlers twice.
void JsonSaveFeature::Hook() {
  if (hooked_) return;
  hooked_ = true;
  // The handlers capture a raw `this` and may outlive the object, so each one checks this weak
  // pointer before touching any member.
  std::weak_ptr<bool> alive = alive_;
  if (world_ != nullptr) {
    world_->sceneUnloading.Add([this, alive](engine::Scene&) {
      if (!alive.expired()) Sync();
    });
  }
  if (mono_ != nullptr) {
    mono_->OnApplicationPauseEvent.Add([this, alive](bool paused) {
      if (paused && !alive.expired()) Sync();
    });
    mono_->OnApplicationQuitEvent.Add([this, alive] {
      if (!alive.expired()) Sync();
    });
  }
}

// Returns null when the variant is unknown or no storage is bound, and callers then fall back to
// empty results or skip the change. The pointer leads into files_, whose map nodes stay put when
// other files are added; erasing the entry ends its validity.
JsonSaveFeature::CachedFile* JsonSaveFeature::Current(SaveFileVariant variant, std::string* fileName) {
  Hook();
  std::optional<std::string> name = GetSavePath(variant);
  if (!name) return nullptr;
  if (storage_ == nullptr) {
    engine::Log::Error("[JsonSaveFeature] No storage is bound; '{}' is neither read nor written", *name);
    return nullptr;
  }
  if (fileName != nullptr) *fileName = *name;
  return &Refresh(*name);
}

JsonSaveFeature::CachedFile& JsonSaveFeature::Refresh(const std::string& fileName) {
  std::string readError;
  std::optional<std::string> text = storage_->Read(fileName, &readError);
  auto cached = files_.find(fileName);
  if (cached != files_.end()) {
    CachedFile& file = cached->second;
    // The error is compared along with the text, so a file that starts or stops failing to read is
    // noticed even when neither read gave any text.
    if (file.diskText == text && file.readError == readError) return file;
    if (file.unwritten) {
      engine::Log::Warning(
          "[JsonSaveFeature] '{}' changed on disk; changes that could not be written are dropped", fileName);
    }
  }
  // Builds a whole new entry, so the damaged and unwritten flags start out false and nothing of
  // the old data is carried over. A missing file gives no text and no error, and stays an empty,
  // undamaged entry.
  CachedFile fresh;
  fresh.diskText = text;
  fresh.readError = readError;
  if (!readError.empty()) {
    engine::Log::Error("[JsonSaveFeature] Load failed: {}", readError);
    fresh.damaged = true;
  } else if (text) {
    std::string error;
    switch (fresh.data.FromJsonText(*text, error)) {
      case SaveData::ReadResult::Read:
        break;
      case SaveData::ReadResult::NoData:
        engine::Log::Warning("[JsonSaveFeature] '{}' holds no Data; it reads as empty and is kept aside",
                             fileName);
        fresh.damaged = true;
        break;
      case SaveData::ReadResult::Damaged:
        engine::Log::Error("[JsonSaveFeature] Load failed: '{}': {}", fileName, error);
        fresh.damaged = true;
        break;
    }
  }
  return files_.insert_or_assign(fileName, std::move(fresh)).first->second;
}

// Tries name.damaged, then name.damaged-2 and so on up to name.damaged-100, and takes the first
// that is free. A failed rename ends the search at once, since the original must then stay
// untouched.
bool JsonSaveFeature::KeepAside(const std::string& fileName, CachedFile& file) {
  for (int attempt = 1; attempt <= kMostKeptAside; ++attempt) {
    std::string aside =
        attempt == 1 ? fileName + ".damaged" : fmt::format("{}.damaged-{}", fileName, attempt);
    if (storage_->Exists(aside)) continue;
    engine::StorageResult moved = storage_->Rename(fileName, aside);
    if (!moved) {
      engine::Log::Error(
          "[JsonSaveFeature] Save failed: the damaged '{}' could not be kept aside ({}); it is left as it is",
          fileName, moved.error);
      return false;
    }
    engine::Log::Warning("[JsonSaveFeature] The damaged '{}' is kept as '{}'", fileName, aside);
    // The entry now describes a missing file. If the following write fails, the next Refresh finds
    // exactly that state and keeps the pending change instead of dropping it.
    file.damaged = false;
    file.diskText.reset();
    file.readError.clear();
    return true;
  }
  engine::Log::Error("[JsonSaveFeature] Save failed: too many damaged copies of '{}' are kept already",
                     fileName);
  return false;
}

void JsonSaveFeature::Write(const std::string& fileName, CachedFile& file) {
  // Set before anything can fail, so each early return below leaves the change marked for Sync.
  file.unwritten = true;
  if (file.damaged && !KeepAside(fileName, file)) return;
  std::string text = file.data.ToJsonText();
  engine::StorageResult written = storage_->Write(fileName, text);
  if (!written) {
    engine::Log::Error("[JsonSaveFeature] Save failed: {}", written.error);
    return;
  }
  // Remembering the text just written lets the next Refresh recognise it and keep the parsed data
  // without parsing again.
  file.diskText = std::move(text);
  file.readError.clear();
  file.unwritten = false;
}

game::SaveData JsonSaveFeature::LoadData(SaveFileVariant variant) {
  CachedFile* file = Current(variant, nullptr);
  return file != nullptr ? file->data : game::SaveData{};
}

// Goes through Current even though the old content is replaced, because Write needs to know
// whether the file on disk is damaged.
void JsonSaveFeature::SaveData(SaveFileVariant variant, const game::SaveData& data) {
  std::string name;
  CachedFile* file = Current(variant, &name);
  if (file == nullptr) return;
  file->data = data;
  Write(name, *file);
}

void JsonSaveFeature::Clear(SaveFileVariant variant) {
  Hook();
  std::optional<std::string> name = GetSavePath(variant);
  if (!name || storage_ == nullptr) return;
  // Dropping the entry also drops any unwritten change, which Sync would otherwise write back
  // after the file was deleted.
  files_.erase(*name);
  ClearStatic(variant,
              world_ != nullptr ? std::string_view(world_->activeScene().name()) : std::string_view(),
              *storage_);
}

void JsonSaveFeature::ClearStatic(SaveFileVariant variant, std::string_view sceneName,
                                  engine::IStorage& storage) {
  std::optional<std::string> name = GetSavePathStatic(variant, sceneName);
  if (!name) return;
  if (engine::StorageResult removed = storage.Remove(*name); !removed) {
    engine::Log::Error("[JsonSaveFeature] Clear failed: {}", removed.error);
  }
}

bool JsonSaveFeature::IsKeyPresent(std::string_view key, SaveFileVariant variant) {
  CachedFile* file = Current(variant, nullptr);
  return file != nullptr && file->data.Data.ContainsKey(std::string(key));
}

void JsonSaveFeature::DeleteKey(std::string_view key, SaveFileVariant variant) {
  std::string name;
  CachedFile* file = Current(variant, &name);
  // Deleting an absent key writes nothing, so a damaged file is not moved aside for it either.
  if (file != nullptr && file->data.Data.Remove(std::string(key))) Write(name, *file);
}

std::optional<std::string> JsonSaveFeature::LoadText(std::string_view key, SaveFileVariant variant) {
  CachedFile* file = Current(variant, nullptr);
  std::string text;
  if (file == nullptr || !file->data.Data.TryGetValue(std::string(key), text)) return std::nullopt;
  return text;
}

void JsonSaveFeature::SaveText(std::string text, std::string_view key, SaveFileVariant variant) {
  std::string name;
  CachedFile* file = Current(variant, &name);
  if (file == nullptr) return;
  file->data.Data[std::string(key)] = std::move(text);
  Write(name, *file);
}

void JsonSaveFeature::Sync() {
  if (storage_ == nullptr) return;
  for (auto& [name, file] : files_) {
    if (!file.unwritten) continue;
    // Re-read first: a file changed on disk since wins over what could not be written.
    CachedFile& current = Refresh(name);
    // Refresh clears the mark when it reloads the file, so only changes that still fit the disk
    // are written. It replaces the value under an existing key, which leaves this loop's iterator
    // valid.
    if (current.unwritten) Write(name, current);
  }
}

bool JsonSaveFeature::HasUnwrittenChanges() const {
  for (const auto& [name, file] : files_) {
    if (file.unwritten) return true;
  }
  return false;
}

// Sync runs first, while the storage is still in use; releasing the token afterwards turns the
// hooked handlers into no-ops.
void JsonSaveFeature::Dispose() {
  Sync();
  alive_.reset();
}

}  // namespace game
