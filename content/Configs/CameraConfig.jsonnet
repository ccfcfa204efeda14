// Every camera change of the director eases in and out over 1 / 1.54 s.
{
  type: 'CameraConfig',
  cameraEasing: 'EaseInOut',
  CameraMoveSpeed: 1.54,
}
