// How objects between the camera and the player fade. Walls and furniture stay on the default
// layer, which takes no pointer events from the camera, so the ray tests that layer; only
// objects that carry a FadingObjectController on their collider's object take part.
{
  type: 'FadeObjectsSettingsModel',
  LayerMask: ['Default'],
  FadedAlpha: 0.33,
  FadeSpeed: 1,
  FadingMode: 'Transparent',
  ChecksPerSecond: 10,
  FadeFPS: 60,
}
