// The skeleton that shows through a tasered hobo.
local s = import 'lib/scene.libsonnet';

{ object: s.object('Skeleton', [s.meshRenderer('models/incident_skeleton', castShadows=false)]) }
