// A shower cubicle: a back wall of blue and white tiles with a shower head and a tap, low side
// panels, a tray on the floor and a half-drawn curtain. Open towards +z.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local tileBlue = '#6FB7D6';
s.model([
  // The tray and its drain.
  s.roundedBox([1.3, 0.06, 1.2], p.white, [0, 0.03, 0.1], 0.03),
  s.cylinder(0.07, 0.01, p.ink, [0, 0.065, 0.1]),
  // The tiled back wall.
  s.roundedBox([1.4, 2.0, 0.12], p.white, [0, 1.0, -0.55], 0.03),
] + [
  s.box([0.31, 0.31, 0.02], if (i + j) % 2 == 0 then tileBlue else p.floorShower,
        [-0.5 + 0.333 * i, 0.25 + 0.333 * j, -0.485])
  for i in std.range(0, 3)
  for j in std.range(0, 4)
] + [
  // Shower head on its pipe, and the tap.
  s.cylinder(0.03, 0.5, '#C9CED6', [0, 1.85, -0.45]),
  s.cylinder(0.14, 0.05, '#C9CED6', [0, 1.6, -0.3], [70, 0, 0]),
  s.sphere(0.07, p.coral, [0.35, 1.05, -0.46]),
  // The side panels.
  s.roundedBox([0.08, 1.1, 1.2], p.white, [-0.7, 0.55, 0.05], 0.03),
  s.roundedBox([0.08, 1.1, 1.2], p.white, [0.7, 0.55, 0.05], 0.03),
  // The curtain rail and the curtain, drawn to one side.
  s.cylinder(0.02, 1.4, '#C9CED6', [0, 2.0, 0.65], [0, 0, 90]),
  s.roundedBox([0.35, 1.3, 0.06], p.coral, [-0.5, 1.3, 0.65], 0.03),
])
