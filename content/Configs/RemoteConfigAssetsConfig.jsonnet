// Which configuration assets the publisher's remote values may change. Each listed asset's
// fields are read from the keys "<asset name>_<field name>" (the field "speed" of
// "Configs/MovementConfig" is "MovementConfig_speed"); list an asset here once its feature exists.
{
  type: 'RemoteConfigAssetsConfig',
  assets: ['Configs/PlayerMovement', 'Configs/CameraConfig', 'Configs/IncidentManagerConfig'],
  runOnRemoteFetchedEvent: true,
  runAtStart: false,
  useAssetNamePrefix: true,
  excludedParameters: [],
  printDebugs: false,
}
