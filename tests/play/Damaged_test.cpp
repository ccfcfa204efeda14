// Damaged files and remote values: the real save files, preferences and remote values of a
// played game, cut off, with bytes flipped, values of the wrong type, huge, negative or not a
// number. Whatever they hold, the game must start and play on, and a file it could not read
// must still be there (in its place or kept aside) after the game ran on it.
//
// SHELTER_DAMAGED_MUTATIONS sets the number of mutations (default a few dozen) and
// SHELTER_DAMAGED_SEED their seed.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Endurance.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "game/framework/remote/RemoteConfigAssetsConfig.h"
#include "game/framework/save/SaveData.h"
#include "support/GameFixture.h"

namespace {

/// Texts that stand where a number, a flag or a name was.
const std::vector<std::string> kNastyTexts = {"",
                                              "-1",
                                              "-2147483649",
                                              "2147483648",
                                              "9223372036854775808",
                                              "1e38",
                                              "-1e38",
                                              "3.5e38",
                                              "1e308",
                                              "NaN",
                                              "-nan",
                                              "inf",
                                              "-Infinity",
                                              "0",
                                              "-0",
                                              "0.0000001",
                                              "1,5",
                                              "True",
                                              "abc",
                                              "\xff\xfe",
                                              "{}",
                                              "[1,2]",
                                              "null",
                                              std::string(100000, '9')};

class Damaged : public support::GameFixture {
 protected:
  std::mt19937_64 dice;

  size_t Below(size_t count) { return count == 0 ? 0 : static_cast<size_t>(dice() % count); }
  const std::string& Nasty() { return kNastyTexts[Below(kNastyTexts.size())]; }

  /// A JSON value of another kind, or out of range, for where `value` was.
  nlohmann::json WrongValue() {
    switch (Below(7)) {
      case 0:
        return nullptr;
      case 1:
        return nlohmann::json::object();
      case 2:
        return nlohmann::json::array({1, "two"});
      case 3:
        return 1e308;
      case 4:
        return -9223372036854775807LL;
      case 5:
        return true;
      default:
        return Nasty();
    }
  }

  /// One of the ways a file goes bad.
  std::string Mutate(const std::string& text) {
    std::string out = text;
    switch (Below(6)) {
      case 0:  // cut off where a write stopped
        out.resize(Below(text.size() + 1));
        break;
      case 1:  // bits flipped
        for (size_t flips = 1 + Below(8); flips > 0 && !out.empty(); --flips)
          out[Below(out.size())] ^= static_cast<char>(1u << Below(8));
        break;
      case 2:  // far too long
        out += std::string(1 + Below(4 << 20), static_cast<char>('!' + Below(90)));
        break;
      default: {  // valid JSON holding what nobody wrote
        nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
        if (root.is_discarded() || !root.is_object() || root.empty()) return text + "x";
        nlohmann::json* slot = &root;
        if (root.contains("Data") && root["Data"].is_object()) {
          auto& data = root["Data"];
          auto& list = data[Below(3) == 0 ? "keys" : "values"];
          if (list.is_array() && !list.empty()) {
            size_t at = Below(list.size());
            if (Below(4) == 0) {
              list.erase(at);  // keys and values no longer pair up
              return root.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
            }
            slot = &list[at];
          }
        } else {
          auto item = root.begin();
          std::advance(item, static_cast<long>(Below(root.size())));
          slot = &item.value();
        }
        *slot = Below(2) == 0 ? nlohmann::json(Nasty()) : WrongValue();
        return root.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
      }
    }
    return out;
  }

  /// Whether the game could not read `text` as the file `name`: that file must then be kept.
  static bool Unreadable(const std::string& name, const std::string& text) {
    if (name.ends_with("Data.json")) {
      game::SaveData data;
      std::string error;
      engine::Log::Capture quiet([](engine::LogLevel, std::string_view) {});
      return data.FromJsonText(text, error) != game::SaveData::ReadResult::Read;
    }
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    return root.is_discarded() || !root.is_object();
  }

  /// The keys the remote values are read from: every field of every asset the content lets
  /// them change ("<asset name>_<field>", or the field alone).
  std::vector<std::string> RemoteKeys() {
    std::vector<std::string> keys;
    auto config = assets->Load<game::RemoteConfigAssetsConfig>("Configs/RemoteConfigAssetsConfig");
    if (!config) return keys;
    for (const auto& asset : config->assets) {
      if (!asset || asset->type() == nullptr) continue;
      std::string name = asset->path().substr(asset->path().rfind('/') + 1);
      for (const engine::FieldInfo& field : asset->type()->fields)
        keys.push_back(config->useAssetNamePrefix ? name + "_" + field.name : field.name);
    }
    return keys;
  }
};

TEST_F(Damaged, TheGameStartsAndPlaysOnWhateverItsFilesHold) {
  const int mutations = static_cast<int>(endurance::Size("SHELTER_DAMAGED_MUTATIONS", 30));
  dice.seed(static_cast<uint64_t>(endurance::Size("SHELTER_DAMAGED_SEED", 1)));

  // Real files: a fresh game played for a while in both shelters, then closed.
  BootShipped();
  const std::vector<std::string> shelters = endurance::Shelters(*world);
  endurance::GoodPlayer(*this).Play(90);
  for (const auto& shelter : shelters) {
    world->LoadScene(shelter);
    endurance::GoodPlayer(*this).Play(15);
  }
  Restart();
  std::map<std::string, std::string> pristine;
  for (const std::string& name : storage.List())
    if (name.ends_with(".json")) pristine[name] = *storage.Read(name);
  ASSERT_GE(pristine.size(), 3u) << "the game saved too little to damage";
  const std::vector<std::string> remoteKeys = RemoteKeys();
  ASSERT_FALSE(remoteKeys.empty()) << "the content names no remote values";

  // The errors the game logs about what it read are its business here; they are counted.
  std::map<std::string, int> errors;
  engine::Log::Capture capture([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) ++errors[std::string(line.substr(0, line.find(']') + 1))];
  });
  int unreadable = 0;
  // Texts the game could not read, by hash: each must stay somewhere in the folder, also when
  // the same file is damaged again. The folder is wiped every few rounds.
  constexpr int kRoundsPerFolder = 20;
  std::set<size_t> kept;
  auto hashes = [&] {
    std::set<size_t> found;
    for (const std::string& name : storage.List())
      found.insert(std::hash<std::string>{}(*storage.Read(name)));
    return found;
  };
  for (int round = 0; round < mutations && !HasFailure(); ++round) {
    // The last run is over before its folder is damaged; nothing of it writes afterwards.
    End();
    preferences.reset();
    if (round % kRoundsPerFolder == 0) {
      storage = {};
      kept.clear();
    }
    for (const auto& [name, text] : pristine) storage.Write(name, text);
    for (const auto& key : remoteKeys) publisher.SetRemoteValue(key, "");
    std::string target;
    std::string damaged;
    if (Below(4) == 0) {
      target = remoteKeys[Below(remoteKeys.size())];
      damaged = Nasty();
      publisher.SetRemoteValue(target, damaged);
    } else {
      auto file = pristine.begin();
      std::advance(file, static_cast<long>(Below(pristine.size())));
      target = file->first;
      damaged = Mutate(file->second);
      storage.Write(target, damaged);
    }
    auto began = std::chrono::steady_clock::now();
    SCOPED_TRACE(fmt::format("round {}: {} holds {:.200}", round, target, damaged));
    Restart();
    ASSERT_FALSE(HasFatalFailure()) << "the game did not start";
    double before = world->time.time;
    endurance::GoodPlayer player(*this);
    player.Play(4);
    world->LoadScene(shelters[Below(shelters.size())]);
    player.Play(4);
    EXPECT_GT(world->time.time, before + 1) << "the game does not play on";
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(), 60)
        << "the game hangs";
    if (pristine.contains(target) && Unreadable(target, damaged)) {
      ++unreadable;
      kept.insert(std::hash<std::string>{}(damaged));
    }
    std::set<size_t> present = hashes();
    for (size_t text : kept) {
      EXPECT_TRUE(present.contains(text)) << "a file the game could not read is gone; left: "
                                          << fmt::format("{}", fmt::join(storage.List(), ", "));
    }
    // A damaged file the game left in its place is kept, until the next round puts the real
    // file back there.
    for (const auto& entry : pristine) {
      if (auto text = storage.Read(entry.first)) kept.erase(std::hash<std::string>{}(*text));
    }
  }
  std::printf("%d mutations, %d files the game could not read; errors logged:\n", mutations, unreadable);
  for (const auto& [source, count] : errors) std::printf("  %6d %s\n", count, source.c_str());
}

}  // namespace
