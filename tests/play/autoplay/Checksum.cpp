/*
 * Folds object names, activity, rounded positions and stored files into one running hash. The
 * order is part of the result, because a byte is mixed into what came before it: the persistent
 * scene goes first, then the active one, a parent before its children, and the files last.
 */
#include "autoplay/Checksum.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/core/Storage.h"
#include "engine/scene/World.h"

namespace autoplay {

namespace {

/// 64-bit FNV-1a.
class Hash {
 public:
  void Add(std::string_view bytes) {
    for (unsigned char byte : bytes) {
      value_ ^= byte;
      value_ *= 0x100000001b3ULL;
    }
  }
  void Add(int64_t number) { Add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number)); }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325ULL;
};

void AddObject(Hash& hash, engine::Transform& node) {
  engine::Object& object = node.object();
  hash.Add(object.name);
  hash.Add(object.activeSelf() ? 1 : 0);
  engine::Vec3 at = node.position();
  // Rounding to whole hundredths hides tiny drift: 1.234 and 1.232 both add 123.
  for (int axis = 0; axis < 3; ++axis)
    hash.Add(engine::SaturatingCast<int64_t>(std::round(at[axis] * 100.0f)));
  for (engine::Transform* child : node.children()) AddObject(hash, *child);
}

}  // namespace

uint64_t Checksum(engine::World& world, const engine::IStorage& storage) {
  Hash hash;
  for (engine::Scene* scene : {&world.persistentScene(), &world.activeScene()}) {
    hash.Add(scene->name());
    for (engine::Transform* root : scene->roots()) AddObject(hash, *root);
  }
  std::vector<std::string> files = storage.List();
  // Sorting by name keeps the order in which the storage lists its files out of the value.
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    hash.Add(file);
    hash.Add(storage.Read(file).value_or(""));
  }
  return hash.value();
}

}  // namespace autoplay
