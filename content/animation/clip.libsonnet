// Small helpers for hand-keyed clips. Angles are degrees, distances metres; a character faces
// +z with its left on +x, limbs hang along -y, and a negative x turn swings a limb forwards.
{
  // Rotation keys: [x, y, z] degrees.
  x(degrees):: [degrees, 0, 0],
  y(degrees):: [0, degrees, 0],
  z(degrees):: [0, 0, degrees],
  up(metres):: [0, metres, 0],

  // Values spread evenly over one cycle of `length` seconds, closed with the first value again
  // so that a looping clip joins without a jump.
  cycle(length, values):: [
    [length * i / std.length(values), values[i]]
    for i in std.range(0, std.length(values) - 1)
  ] + [[length, values[0]]],

  // One value held for the whole clip.
  hold(length, value):: [[0, value], [length, value]],

  // A channel; `interpolation` defaults to smooth, which suits swinging limbs.
  channel(rotation=null, position=null, scale=null, interpolation='smooth')::
    { interpolation: interpolation }
    + (if rotation != null then { rotation: rotation } else {})
    + (if position != null then { position: position } else {})
    + (if scale != null then { scale: scale } else {}),

  clip(name, length, loop=true, channels={}, events=[]):: {
    name: name,
    length: length,
    loop: loop,
    channels: channels,
    events: [{ time: e[0], handler: e[1] } for e in events],
  },
}
