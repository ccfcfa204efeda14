/*
 * Converts the task set and the unlocked ids to JSON text and back. Reading goes through
 * ArrayMember, which parses the text and takes out the one expected array, and then checks each
 * element. It is all or nothing: a single bad element yields none instead of a shorter list, while
 * an empty array is a valid, empty result. Callers can thus tell unreadable text from a set
 * without tasks.
 */
#include "game/meta/daily_tasks/TaskSaveWrappers.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Numbers.h"

namespace game {
namespace {

nlohmann::ordered_json TaskToJson(const CurrentTaskConfig& task) {
  // The ordered type writes members as they are added here; the plain json type would sort them by
  // name.
  nlohmann::ordered_json json;
  json["guid"] = task.guid;
  json["id"] = task.id;
  json["name"] = task.name;
  json["progress"] = task.progress;
  json["goal"] = task.goal;
  json["isCompleted"] = task.isCompleted;
  json["rewardClaimed"] = task.rewardClaimed;
  json["reward"] = task.reward;
  return json;
}

/// A saved task, or none when a member is missing or of the wrong kind.
std::optional<CurrentTaskConfig> TaskFromJson(const nlohmann::json& json) {
  if (!json.is_object()) return std::nullopt;
  auto integer = [&](const char* key, int& out) {
    auto it = json.find(key);
    // A number written with a fraction, such as 3.0, is not an integer to the parser and is
    // refused.
    if (it == json.end() || !it->is_number_integer()) return false;
    // Read as 64 bits first, then limited to the range of int, so 3000000000 becomes 2147483647
    // and does not wrap to a negative number.
    out = engine::SaturatingCast<int>(it->get<int64_t>());
    return true;
  };
  auto flag = [&](const char* key, bool& out) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
  };
  auto text = [&](const char* key, std::string& out) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
  };
  CurrentTaskConfig task;
  // Reading stops at the first member that fails, and the half-filled task is dropped. Members not
  // named here are ignored.
  if (!integer("guid", task.guid) || !text("id", task.id) || !text("name", task.name) ||
      !integer("progress", task.progress) || !integer("goal", task.goal) ||
      !flag("isCompleted", task.isCompleted) || !flag("rewardClaimed", task.rewardClaimed) ||
      !integer("reward", task.reward))
    return std::nullopt;
  return task;
}

/// The array member `key` of the object in `text`, or none.
std::optional<nlohmann::json> ArrayMember(std::string_view text, const char* key) {
  // With exceptions turned off, malformed text gives a discarded value, which the next line turns
  // into none.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  auto list = parsed.find(key);
  if (list == parsed.end() || !list->is_array()) return std::nullopt;
  // The array is moved out of the local document, which is about to be destroyed, to avoid copying
  // every element.
  return std::move(*list);
}

}  // namespace

std::string TaskSaveWrapper::ToJson() const {
  nlohmann::ordered_json wrapper;
  // Created up front so that an empty set is written as {"tasks":[]}. Without it the loop would
  // add nothing and the text would be "null", which FromJson refuses.
  wrapper["tasks"] = nlohmann::ordered_json::array();
  for (const CurrentTaskConfig& task : tasks) wrapper["tasks"].push_back(TaskToJson(task));
  return wrapper.dump();
}

std::optional<TaskSaveWrapper> TaskSaveWrapper::FromJson(std::string_view text) {
  std::optional<nlohmann::json> list = ArrayMember(text, "tasks");
  if (!list) return std::nullopt;
  TaskSaveWrapper wrapper;
  for (const auto& entry : *list) {
    std::optional<CurrentTaskConfig> task = TaskFromJson(entry);
    if (!task) return std::nullopt;
    wrapper.tasks.push_back(std::move(*task));
  }
  return wrapper;
}

std::string UnlockedTaskWrapper::ToJson() const {
  nlohmann::ordered_json wrapper;
  wrapper["taskIds"] = taskIds;
  return wrapper.dump();
}

std::optional<UnlockedTaskWrapper> UnlockedTaskWrapper::FromJson(std::string_view text) {
  std::optional<nlohmann::json> list = ArrayMember(text, "taskIds");
  // Every id is checked before any is read, because get<std::string> throws on a value of another
  // type.
  if (!list ||
      !std::all_of(list->begin(), list->end(), [](const nlohmann::json& id) { return id.is_string(); }))
    return std::nullopt;
  UnlockedTaskWrapper wrapper;
  for (const auto& id : *list) wrapper.taskIds.push_back(id.get<std::string>());
  return wrapper;
}

}  // namespace game
