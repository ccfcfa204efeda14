/*
 * Turns a save file's content into JSON text and back. The map inside `Data` passes through its
 * `keys` and `values` lists, which hold content only during a conversion and are emptied
 * afterwards. Reading checks the shape step by step and reports a reason when the text is damaged.
 */
#include "game/framework/save/SaveData.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

/// Fills `out` from a JSON list of strings; false (with `error` set) for anything else.
bool ReadTexts(const nlohmann::json& data, const char* member, std::vector<std::string>& out,
               std::string& error) {
  out.clear();
  auto found = data.find(member);
  // A missing or null list reads as empty and counts as success; if only one of the two is
  // missing, the length check after reading decides.
  if (found == data.end() || found->is_null()) return true;
  if (!found->is_array()) {
    error = fmt::format("Data.{} is not a list", member);
    return false;
  }
  out.reserve(found->size());
  for (const auto& item : *found) {
    if (!item.is_string()) {
      error = fmt::format("Data.{} holds {} where a text was expected", member, item.dump());
      return false;
    }
    out.push_back(item.get<std::string>());
  }
  return true;
}

}  // namespace

std::string SaveData::ToJsonText() {
  Data.OnBeforeSerialize();
  nlohmann::json root;
  root["Data"]["keys"] = Data.keys;
  root["Data"]["values"] = Data.values;
  Data.keys.clear();
  Data.values.clear();
  // Texts that are not valid UTF-8 are written with replacement characters rather than failing.
  return root.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
}

SaveData::ReadResult SaveData::FromJsonText(std::string_view text, std::string& error) {
  Data = {};
  error.clear();
  if (IsBlank(text)) return ReadResult::Read;
  // The last argument turns exceptions off, so bad text comes back as a discarded value.
  nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    error = "the text is not JSON (cut off or damaged)";
    return ReadResult::Damaged;
  }
  if (!root.is_object()) {
    error = fmt::format("the JSON is {}, not an object", root.type_name());
    return ReadResult::Damaged;
  }
  auto data = root.find("Data");
  // An empty object `{}` is a valid empty save, while `{"Other": 1}` or a null "Data" gives
  // `NoData`.
  if (data == root.end() || data->is_null()) return root.empty() ? ReadResult::Read : ReadResult::NoData;
  if (!data->is_object()) {
    error = fmt::format("Data is {}, not an object", data->type_name());
    return ReadResult::Damaged;
  }
  if (!ReadTexts(*data, "keys", Data.keys, error) || !ReadTexts(*data, "values", Data.values, error)) {
    // The keys may already be filled when the values fail, so both are dropped together.
    Data = {};
    return ReadResult::Damaged;
  }
  // The counts are taken now because the lists are cleared before the message is built.
  size_t keyCount = Data.keys.size();
  size_t valueCount = Data.values.size();
  bool matched = Data.OnAfterDeserialize();
  Data.keys.clear();
  Data.values.clear();
  if (!matched) {
    error = fmt::format("Data holds {} keys but {} values", keyCount, valueCount);
    return ReadResult::Damaged;
  }
  return ReadResult::Read;
}

}  // namespace game
