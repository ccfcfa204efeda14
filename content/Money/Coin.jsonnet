// The trucks' pay: a coin worth 1, so a truck's stack owes exactly the money of its order.
local s = import 'lib/scene.libsonnet';
{
  object: s.object('Coin', [
    s.meshRenderer('models/coin'),
    {
      type: 'MoneyStackable',
      cost: 1,
      RemoveJump: { duration: 0.55, jumpPower: 2.4, ease: 'OutSine' },
      RemoveScale: { duration: 0.3, ease: 'InSine', Scale: [0.35, 0.35, 0.35] },
    },
  ]),
}
