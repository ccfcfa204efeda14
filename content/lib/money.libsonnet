// Banknotes and the money stacks they pile up in.
local s = import 'lib/scene.libsonnet';
{
  // A banknote worth `cost`: it flies up above the player, tumbling, and drops into them.
  banknote(name='Banknote', cost=5, tags=[])::
    s.object(name, [
      s.meshRenderer('models/banknote'),
      {
        type: 'MoneyStackable',
        cost: cost,
        RemoveJump: { duration: 0.55, jumpPower: 2.4, ease: 'OutSine' },
        RemoveScale: { duration: 0.3, ease: 'InSine', Scale: [0.35, 0.35, 0.35] },
      },
    ] + (if tags != [] then [{ type: 'Tags', _tags: tags }] else [])),

  // A money stack on its pallet. Rooms pay banknotes into it; standing on it collects them.
  // Its count is saved under `area` + `name`, so every stack of a shelter needs its own pair.
  // Every `trickle` seconds (0: never) it takes one more banknote, a small steady income. A
  // stack that a pad unlocks starts with `active` false; `at` is its path in the scene when it
  // is not at the top.
  moneyStack(name, area, position, size={ x: 3, y: 6, z: 2 }, trickle=0, active=null, at=null)::
    local path = if at == null then name else at;
    s.object(name, [
      s.boxCollider([1.8, 1.2, 1.4], [0, 0.5, 0], trigger=true),
      { type: 'ConnectController' },
      { type: 'OneObjectSpawner', spawnObject: 'Money/Banknote', spawnPoint: path + '/Drop' },
      {
        type: 'MoneyStack',
        Area: area,
        IsMoneyStack: true,
        MoneyStackArea: area,
        Size: size,
        Offset: [0.6, 0.05, 0.34],
        AddJump: { duration: 0.35, jumpPower: 0.6, ease: 'OutQuad' },
        MaxTweensCount: 12,
      },
      {
        type: 'OnTriggerStayActivator',
        StayActivateTimeDelay: 0.25,
        CheckTags: [{ tags: ['Tags/Player'], OnActivate: [s.call(path, 'Collect', component='MoneyStack')] }],
      },
    ] + (if trickle > 0 then [{
           type: 'RepetebleActivator',
           activateDelay: trickle,
           Interact: { activate: [s.call(path, 'Add', component='MoneyStack', arg=1)] },
         }] else []), [
      // The stack stands on the pallet's top, so banknotes in its lowest layer lie on the boards.
      s.object('Pallet', [s.meshRenderer('models/cash_pallet', castShadows=false)], position=[0, -0.13, 0]),
      s.object('Drop', position=[0, 1.6, 0]),
    ], position=[position[0], 0.13, position[2]], active=active),
}
