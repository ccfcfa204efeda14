// The banknote that jumps from the player into a buy pad with each chunk paid.
local s = import 'lib/scene.libsonnet';
{ object: s.object('Banknote', [s.meshRenderer('models/pad_banknote', castShadows=false)]) }
