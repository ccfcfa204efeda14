/*
 * Keeps local position, rotation and scale as the truth and derives the world matrix from them on
 * demand. Local setters mark the subtree dirty and raise the version; `localToWorld` later
 * rebuilds a dirty matrix on top of its parent's. World setters convert into the parent's space
 * and end in the local ones. The hierarchy methods edit sibling lists, which are a parent's
 * children or a scene's roots, and tell the world that the tree changed.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

void Transform::VisitRelated(const std::function<bool(Thing*)>& visit) { object_.VisitRelated(visit); }

void Transform::MarkDirty() {
  ++version_;
  // `localToWorld` cleans a parent before its child, so everything beneath a dirty transform is
  // dirty already and the walk can stop.
  if (dirty_) return;
  dirty_ = true;
  for (Transform* child : children_) child->MarkDirty();
}

void Transform::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  dirty_ = false;  // force the walk: children may be clean
  MarkDirty();
}
void Transform::SetLocalRotation(Quat rotation) {
  localRotation_ = glm::normalize(rotation);
  dirty_ = false;
  MarkDirty();
}
void Transform::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  dirty_ = false;
  MarkDirty();
}

const Mat4& Transform::localToWorld() const {
  if (dirty_) {
    // Scale acts first, then rotation, then translation. With scale 2, no rotation and position x
    // = 5, local x = 1 becomes 7; under an unrotated, unscaled parent at x = 10 it ends at 17.
    Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1), localScale_);
    world_ = parent_ != nullptr ? parent_->localToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

Quat Transform::rotation() const {
  Quat result = localRotation_;
  // Built from the rotations alone, so scale cannot distort the result; each ancestor multiplies
  // on the left because it acts after what lies below it.
  for (Transform* at = parent_; at != nullptr; at = at->parent_) result = at->localRotation_ * result;
  return result;
}

Vec3 Transform::lossyScale() const {
  Vec3 result = localScale_;
  for (Transform* at = parent_; at != nullptr; at = at->parent_) result *= at->localScale_;
  return result;
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
  Vec3 direction = target - position();
  if (glm::length(direction) < 1e-6f) return;
  SetRotation(LookRotation(direction, worldUp));
}

void Transform::Rotate(Vec3 eulerDegrees) { SetLocalRotation(localRotation_ * QuatFromEuler(eulerDegrees)); }

// The answer depends on the current `parent_` and scene, so `SetParent` calls it before changing
// them, to leave, and again after, to join.
std::vector<Transform*>& Transform::Siblings() {
  return parent_ != nullptr ? parent_->children_ : object_.scene().roots_;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  for (Transform* at = parent; at != nullptr; at = at->parent_) {
    if (at == this) return;  // no cycles
  }
  Vec3 worldPosition = position();
  Quat worldRotation = rotation();
  Vec3 worldScale = lossyScale();
  auto& old = Siblings();
  old.erase(std::remove(old.begin(), old.end(), this), old.end());
  parent_ = parent;
  if (parent != nullptr && &parent->object_.scene() != &object_.scene()) {
    // Moving under a parent in another scene moves the whole subtree there.
    std::function<void(Transform&)> move = [&](Transform& t) {
      t.object_.scene_ = &parent->object_.scene();
      for (Transform* child : t.children_) move(*child);
    };
    move(*this);
  }
  Siblings().push_back(this);
  object_.world().TreeChanged();
  if (keepWorldPose) {
    if (parent != nullptr) {
      localPosition_ = parent->InverseTransformPoint(worldPosition);
      localRotation_ = glm::normalize(glm::inverse(parent->rotation()) * worldRotation);
      Vec3 parentScale = parent->lossyScale();
      // World scale 6 under a parent scale of 3 gives local 2; a zero parent axis has no quotient,
      // so it gives 0.
      localScale_ = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                         parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                         parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
    } else {
      localPosition_ = worldPosition;
      localRotation_ = worldRotation;
      localScale_ = worldScale;
    }
  }
  dirty_ = false;
  MarkDirty();
  object_.RefreshActive(parent == nullptr || parent->object_.activeInHierarchy());
}

int Transform::GetSiblingIndex() const {
  auto& siblings = const_cast<Transform*>(this)->Siblings();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Clamped after this one is taken out: among 4 siblings, index 9 becomes 3, the end. That is
  // also why `SetAsLastSibling` can pass the full count.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  object_.world().TreeChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

// Each name is looked for among direct children, and the first match is kept with no backtracking.
// "Body/Head" steps to Body, then to its child Head; an empty path gives nullptr.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at != nullptr) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : at->children_) {
      if (child->object_.name == part) {
        next = child;
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at == this ? nullptr : at);
}

bool Transform::IsChildOf(const Transform& other) const {
  // Starts at itself, so a transform counts as its own child.
  for (const Transform* at = this; at != nullptr; at = at->parent_) {
    if (at == &other) return true;
  }
  return false;
}

Transform& Transform::root() {
  Transform* at = this;
  while (at->parent_ != nullptr) at = at->parent_;
  return *at;
}

}  // namespace engine
