// A flat rounded square on the floor that shows where to stand; tinted and scaled where used.
local s = import 'lib/scene.libsonnet';
s.model([s.roundedBox([1, 0.02, 1], '#FFFFFF', [0, 0.01, 0], 0.2)])
