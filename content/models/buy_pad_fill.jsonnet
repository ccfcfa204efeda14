// The square inside a buy pad's rim; its renderer's fill colours it from the front as it is paid.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
s.model([s.box([1.76, 0.04, 1.76], p.cream, [0, 0.02, 0])])
