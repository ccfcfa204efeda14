// The band of a conveyor belt, one unit long: its surface takes the belt's ribbed texture,
// whose bands run along the belt (the box is turned so that its V runs from the far end to the
// near one, and a growing offset moves the ribs towards the far end).
local s = import 'lib/scene.libsonnet';
s.model([
  s.box([0.6, 0.06, 1], '#FFFFFF', [0, 0.5, 0], rotation=[0, -90, 0]),
])
