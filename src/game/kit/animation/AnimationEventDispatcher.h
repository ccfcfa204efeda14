#pragma once

#include <string>

#include "engine/animation/Animator.h"

namespace game {

/// An event list that carries a clip's name.
using AnimationNameEvent = engine::EventList<std::string>;

/// Turns the start and the end of every clip its animator plays into event lists carrying
/// the clip's name. The clip events it needs are added to the shared clips once per clip,
/// however many dispatchers are made.
class AnimationEventDispatcher : public engine::Component {
 public:
  AnimationNameEvent OnAnimationStart;
  AnimationNameEvent OnAnimationComplete;
  engine::Handle<engine::Animator> animator;

  void OnCreated() override;
  void AnimationStartHandler(std::string name);
  void AnimationCompleteHandler(std::string name);

  static void Describe(engine::Schema<AnimationEventDispatcher>& dispatcher);

 private:
  // The clip events call these by name and without the clip: it is read from the animator.
  void StartFromClip() { AnimationStartHandler(PlayingClip()); }
  void CompleteFromClip() { AnimationCompleteHandler(PlayingClip()); }
  /// The clip at a pass boundary on the animator's layers: the layer whose playhead is
  /// nearest the start or end of a pass wins, the first layer on a tie.
  std::string PlayingClip();
};

}  // namespace game
