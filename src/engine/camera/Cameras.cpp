/*
 * Converts between the scene camera, screen pixels and world rays, and moves the real camera among
 * virtual ones. Each late frame the brain advances the virtual cameras it finds, picks one by
 * priority, and writes a blended pose and field of view to its own object. The scene camera then
 * builds its view from that transform, so what is drawn follows the brain's last write.
 */
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/camera/SceneCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/World.h"

namespace engine {

SceneCamera* SceneCamera::Main(World& world) {
  return world.FindFirstWhere<SceneCamera>(
      [](const SceneCamera& camera) { return camera.isMain && camera.isActiveAndEnabled(); });
}

Camera SceneCamera::View() const {
  Camera view;
  view.position = transform().position();
  view.target = view.position + transform().forward();
  view.up = transform().up();
  view.fovYDegrees = fieldOfView;
  view.nearPlane = nearPlane;
  view.farPlane = farPlane;
  view.orthographic = orthographic;
  // The field holds half the visible height, so a size of 10 gives a view 20 units high.
  view.orthoHeight = orthographicSize * 2;
  return view;
}

std::optional<Vec3> SceneCamera::WorldToScreen(Vec3 world, Vec2 screen) const {
  auto pixel = View().WorldToPixel(world, screen);
  return pixel;
}

// Undoes projection and view for one pixel at two depths, near and far, and takes the direction
// between the two points. This serves perspective and orthographic views alike.
std::pair<Vec3, Vec3> SceneCamera::ScreenPointToRay(Vec2 pixel, Vec2 screen) const {
  Camera view = View();
  float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  Mat4 inverse = glm::inverse(view.ProjectionMatrix(aspect) * view.ViewMatrix());
  // Pixels count down from the top while clip space counts up, hence the flipped y. On an 800 by
  // 600 screen, pixel (0, 0) becomes (-1, 1) and (400, 300) becomes (0, 0).
  Vec2 ndc{pixel.x / screen.x * 2 - 1, 1 - pixel.y / screen.y * 2};
  Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
  Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
  // The inverse projection leaves a w that must be divided out before the point is in world units.
  Vec3 origin = Vec3(nearPoint) / nearPoint.w;
  Vec3 end = Vec3(farPoint) / farPoint.w;
  return {origin, glm::normalize(end - origin)};
}

std::optional<Vec3> SceneCamera::ScreenToGround(Vec2 pixel, Vec2 screen, float height) const {
  auto [origin, direction] = ScreenPointToRay(pixel, screen);
  // A ray almost parallel to the ground would divide by nearly zero below.
  if (std::fabs(direction.y) < 1e-6f) return std::nullopt;
  float t = (height - origin.y) / direction.y;
  // A negative distance means the plane lies behind the ray's start. From y = 12 with direction.y
  // = -0.6 and height 0, t is 20 and the point is accepted.
  if (t < 0) return std::nullopt;
  return origin + direction * t;
}

void SceneCamera::Describe(Schema<SceneCamera>& camera) {
  camera.Base<Component>()
      .Field("fieldOfView", &SceneCamera::fieldOfView)
      .Field("nearPlane", &SceneCamera::nearPlane)
      .Field("farPlane", &SceneCamera::farPlane)
      .Field("orthographic", &SceneCamera::orthographic)
      .Field("orthographicSize", &SceneCamera::orthographicSize)
      .Field("isMain", &SceneCamera::isMain)
      .Field("cullingMask", &SceneCamera::cullingMask);
}

// --- Virtual cameras -------------------------------------------------------------------------

namespace {
float Damp(float current, float target, float seconds, float dt) {
  // With no damping the target is returned even when dt is 0; with damping, a zero step holds the
  // current value.
  if (seconds <= 0 || dt <= 0) return dt <= 0 && seconds > 0 ? current : target;
  // Exponential catch-up: independent of the frame rate.
  float k = 1 - std::exp(-dt / seconds * 3);
  // After `seconds` have passed about 95% of the gap is closed, since 1 - exp(-3) is 0.95.
  return current + (target - current) * k;
}
}  // namespace

void VirtualCamera::Snap() {
  // Clearing the flag makes Advance take the wanted position outright, so the zero step does not
  // hold the old one.
  placed_ = false;
  Advance(0);
}

void VirtualCamera::Advance(float dt) {
  Vec3 wanted = transform().position();
  if (Transform* target = follow.Get()) wanted = target->position() + followOffset;
  if (!placed_) {
    position_ = wanted;
    placed_ = true;
  } else {
    position_ = {Damp(position_.x, wanted.x, damping.x, dt), Damp(position_.y, wanted.y, damping.y, dt),
                 Damp(position_.z, wanted.z, damping.z, dt)};
  }
  if (Transform* target = lookAt.Get()) {
    // Aims from the damped position, not the wanted one, so the target stays centred while the
    // camera is still catching up.
    rotation_ = LookRotation(target->position() - position_);
  } else if (Transform* followed = follow.Get()) {
    rotation_ = LookRotation(followed->position() - position_);
  } else {
    rotation_ = transform().rotation();
  }
}

void VirtualCamera::Describe(Schema<VirtualCamera>& camera) {
  camera.Base<Component>()
      .Field("priority", &VirtualCamera::priority)
      .Field("follow", &VirtualCamera::follow)
      .Field("lookAt", &VirtualCamera::lookAt)
      .Field("followOffset", &VirtualCamera::followOffset)
      .Field("damping", &VirtualCamera::damping)
      .Field("fieldOfView", &VirtualCamera::fieldOfView)
      .Operation("SetFollow", &VirtualCamera::SetFollow)
      .Operation("SetLookAt", &VirtualCamera::SetLookAt)
      .Operation("SetPriority", &VirtualCamera::SetPriority)
      .Operation("Snap", &VirtualCamera::Snap);
}

void CameraBrain::LateFrame(float dt) {
  float step = unscaled ? world().time.unscaledDeltaTime : dt;
  VirtualCamera* best = nullptr;
  world().FindAll(candidates_);
  for (VirtualCamera* candidate : candidates_) {
    // Candidates are advanced even when they are not chosen, so a camera that becomes live has
    // kept up with its target.
    candidate->Advance(step);
    // The >= lets a later candidate win a tie.
    if (best == nullptr || candidate->priority >= best->priority) best = candidate;
  }
  if (best == nullptr) return;
  auto* lens = object().GetComponent<SceneCamera>();
  if (live_.Get() != best) {
    if (live_.IsEmpty()) {
      // The first live camera is taken at once, as there is no earlier one to blend from.
      blend_ = 1;
    } else {
      // Starts from the pose now shown, so a switch in the middle of a blend carries on without a
      // jump.
      fromPosition_ = transform().position();
      fromRotation_ = transform().rotation();
      fromFov_ = lens != nullptr ? lens->fieldOfView : best->fieldOfView;
      // A blend time of zero goes straight to 1, which also keeps the division below from being
      // reached.
      blend_ = blendTime > 0 ? 0 : 1;
    }
    live_ = best;
  }
  if (blend_ < 1) blend_ = std::min(1.0f, blend_ + step / blendTime);
  // Eases in and out: 0.25 becomes about 0.16, 0.5 stays 0.5, and 1 gives exactly the live
  // camera's pose.
  float t = blend_ * blend_ * (3 - 2 * blend_);
  transform().SetPosition(glm::mix(fromPosition_, best->Position(), t));
  transform().SetRotation(glm::slerp(fromRotation_, best->Rotation(), t));
  if (lens != nullptr) lens->fieldOfView = glm::mix(fromFov_, best->fieldOfView, t);
}

void CameraBrain::Describe(Schema<CameraBrain>& brain) {
  brain.Base<Component>()
      .Field("blendTime", &CameraBrain::blendTime)
      .Field("unscaled", &CameraBrain::unscaled);
}

}  // namespace engine
