// What holds a conveyor belt's band, one unit long: two steel rails on legs.
local s = import 'lib/scene.libsonnet';
s.model([
  s.box([1, 0.12, 0.06], '#A3ACB5', [0, 0.52, 0.33]),
  s.box([1, 0.12, 0.06], '#A3ACB5', [0, 0.52, -0.33]),
  s.box([0.06, 0.5, 0.06], '#6E7A87', [0, 0.25, 0.3]),
  s.box([0.06, 0.5, 0.06], '#6E7A87', [0, 0.25, -0.3]),
])
