// Helpers for animator controllers. A transition without `from` may leave any state.
{
  param(name, type, default=0):: { name: name, type: type, default: default },

  state(name, clip=null, speed=1, speedParameter=null)::
    { name: name, speed: speed }
    + (if clip != null then { clip: clip } else {})
    + (if speedParameter != null then { speedParameter: speedParameter } else {}),

  // A 1D blend tree: `motions` is a list of [threshold, clip].
  blend(name, parameter, motions, speed=1):: {
    name: name,
    speed: speed,
    blend: { parameter: parameter, motions: [{ threshold: m[0], clip: m[1] } for m in motions] },
  },

  is(parameter):: { parameter: parameter, mode: 'true' },
  isNot(parameter):: { parameter: parameter, mode: 'false' },
  trigger(parameter):: { parameter: parameter, mode: 'trigger' },
  above(parameter, threshold):: { parameter: parameter, mode: 'greater', threshold: threshold },
  below(parameter, threshold):: { parameter: parameter, mode: 'less', threshold: threshold },

  go(to, conditions=[], from=null, duration=0.2, exitTime=null)::
    { to: to, duration: duration, conditions: conditions }
    + (if from != null then { from: from } else {})
    + (if exitTime != null then { exitTime: exitTime } else {}),

  // The arms-only layer that holds a carried stack over whatever the legs are doing.
  carryLayer(parameter):: {
    name: 'Carry',
    weight: 1,
    mask: ['arm_l', 'arm_r'],
    default: 'Empty',
    states: [$.state('Empty'), $.state('Carry', 'Carry')],
    transitions: [
      $.go('Carry', [$.is(parameter)], from='Empty', duration=0.15),
      $.go('Empty', [$.isNot(parameter)], from='Carry', duration=0.2),
    ],
  },
}
