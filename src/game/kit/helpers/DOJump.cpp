/*
 * Builds and plays a jump tween on a target and passes the tween's stages on to event lists. Both
 * play methods compute an end point and hand it to Build, which kills the previous tween and
 * stores the new one in tween_. Position and Place follow Local, as the choice of jump does, so
 * reading, placing and jumping use the same space.
 */
#include "game/kit/helpers/DOJump.h"

#include "game/kit/helpers/TweenOverloads.h"

namespace game {

void DOJump::OnCreated() {
  if (Target.IsEmpty()) Target = &transform();
}

engine::Vec3 DOJump::Position(const engine::Transform& target) const {
  return Local ? target.localPosition() : target.position();
}

void DOJump::Place(engine::Transform& target, engine::Vec3 position) const {
  Local ? target.SetLocalPosition(position) : target.SetPosition(position);
}

engine::TweenHandle DOJump::Build(engine::Transform& target, engine::Vec3 end) {
  tween_.Kill();
  engine::TweenHandle jump = Local ? TweenOverloads::DOLocalJump(target, end, jumpValues)
                                   : TweenOverloads::DOJump(target, end, jumpValues);
  // The tween belongs to the target; the lists belong to this component, which may go first.
  engine::Handle<DOJump> self(this);
  // Takes a pointer to a member list, so one lambda makes all five callbacks.
  auto raise = [self](engine::EventList<> DOJump::*list) {
    return [self, list] {
      if (DOJump* jumper = self.Get()) (jumper->*list).Invoke();
    };
  };
  jump.Loops(Loops, engine::LoopMode::Restart)
      .KeepWhenDone()
      .OnStart(raise(&DOJump::OnStart))
      .OnPlay(raise(&DOJump::OnPlay))
      .OnUpdate(raise(&DOJump::OnUpdate))
      .OnComplete(raise(&DOJump::OnComplete))
      .OnRewind(raise(&DOJump::OnRewind));
  tween_ = jump;
  return jump;
}

void DOJump::PlayForward() {
  engine::Transform* target = Target.Get();
  if (target == nullptr) return;
  engine::Vec3 end = Relative ? TO + Position(*target) : TO;
  Build(*target, end);
}

void DOJump::PlayBackwards() {
  engine::Transform* target = Target.Get();
  if (target == nullptr) return;
  engine::Vec3 start = Position(*target);
  engine::Vec3 destination = Relative ? start - TO : TO;
  // The target is moved first because the jump starts where it stands. From (5, 0, 0) with a
  // relative TO of (2, 0, 0), the tween is built from (3, 0, 0) to (5, 0, 0).
  Place(*target, destination);
  engine::TweenHandle jump = Build(*target, start);
  // Reversed play has to begin at the tween's end, so the new tween is completed at once; the
  // target then travels from its old place to destination.
  if (!jump.IsComplete()) jump.Complete();
  jump.PlayBackwards();
}

void DOJump::Describe(engine::Schema<DOJump>& jump) {
  jump.Base<engine::Component>()
      .Field("Target", &DOJump::Target)
      .Field("Relative", &DOJump::Relative)
      .Field("TO", &DOJump::TO)
      .Field("jumpValues", &DOJump::jumpValues)
      .Field("Loops", &DOJump::Loops)
      .Field("Local", &DOJump::Local)
      .Field("OnStart", &DOJump::OnStart)
      .Field("OnPlay", &DOJump::OnPlay)
      .Field("OnUpdate", &DOJump::OnUpdate)
      .Field("OnComplete", &DOJump::OnComplete)
      .Field("OnRewind", &DOJump::OnRewind)
      .Operation("PlayForward", &DOJump::PlayForward)
      .Operation("PlayBackwards", &DOJump::PlayBackwards);
}

}  // namespace game
