// The player's walk: moved on every physics step; the bonus is a fraction of the base speed.
{
  type: 'MovementConfig',
  MoveType: 'Repeatable',
  Speed: 4.5,
  BonusSpeed: 0.2,
  RotateSpeed: 18,
}
