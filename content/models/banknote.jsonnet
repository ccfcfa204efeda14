// A green banknote lying flat: a paper with a darker inner frame and a pale medallion.
local s = import 'lib/scene.libsonnet';
s.model([
  s.roundedBox([0.56, 0.04, 0.3], '#7CC576', [0, 0.02, 0], 0.015),
  s.roundedBox([0.46, 0.046, 0.21], '#4E9A4A', [0, 0.023, 0], 0.012),
  s.roundedBox([0.4, 0.05, 0.16], '#8FD489', [0, 0.025, 0], 0.01),
  s.cylinder(0.055, 0.056, '#F1F8DC', [0, 0.028, 0]),
])
