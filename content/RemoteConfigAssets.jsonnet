// The object that applies remote values to configuration assets; made once for the whole run.
local s = import 'lib/scene.libsonnet';
{
  object: s.object('RemoteConfigAssets', components=[
    { type: 'RemoteConfigAssetsController', _config: 'Configs/RemoteConfigAssetsConfig' },
  ]),
}
