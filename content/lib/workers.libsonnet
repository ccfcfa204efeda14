// The shelter's hired workers. Each kind has a template (a staff person in the uniform of its
// kind, walking on the navigation mesh), and `hire` puts one worker and the pad that hires it
// into a scene:
//
//   workers.hire('Kitchen Cleaner', 'Cleaner', 150, padPosition=[4, 0, -2], position=[5, 0, -4],
//                fields={ Rooms: ['Kitchen/Room'] })
//
// The pad, like every buy pad, waits hidden for its purchase stage (name it in a `pads.stage`);
// the worker stays hidden until the pad is bought and starts from `position`, which is also
// its dock unless `fields` names a `DockPoint`. `fields` are the worker component's own
// (rooms, points, logic, `StartWork`/`EndWork` wiring); `more` are further components on the
// worker (a `Work` for its clearing zone). With `workTag` the worker wears the tag of that
// name while it works, so that pads tagged for it fill as it stands there.
//
//   workers.upgrade('Kitchen Cleaner', 2, 300, [6, 0, -2])
//
// is a pad that raises the worker to a level of its upgrade table. The worker's name is its upgrade key in
// Configs/WorkerStatUpgradeConfig when `upgradeId` is not given.
local s = import 'lib/scene.libsonnet';
local pads = import 'lib/buy_pads.libsonnet';

{
  // Per kind: the worker component, whether it carries items, its uniform and its pad icon.
  kinds:: {
    Cleaner: { type: 'CleanerActor', carries: false, uniform: '#3FA7A0', icon: '🧹' },
    Server: { type: 'ActivatorWorker', carries: false, uniform: '#F07C5A', icon: '🍳' },
    Attendant: { type: 'ActivatorAndCleanerWorker', carries: false, uniform: '#E76F9A', icon: '🧽' },
    Courier: { type: 'DeliveryActor', carries: true, uniform: '#B5651D', icon: '📦' },
    Supplier: { type: 'SupplierWorker', carries: true, uniform: '#6CC070', icon: '🧺' },
    Shuttle: { type: 'UniversalDeliveryActor', carries: true, uniform: '#5D6D7E', icon: '🚚' },
    Stagehand: { type: 'StageActor', carries: true, uniform: '#8E7CC3', icon: '🎤' },
    Sorter: { type: 'TagCarryWorker', carries: true, uniform: '#3B6FB6', icon: '🗂️' },
  },

  // The template of a kind: its object is named after the kind.
  template(kind)::
    local k = $.kinds[kind];
    s.object(kind, [
      { type: 'NavAgent', speed: 2.6, radius: 0.35, stoppingDistance: 0.15 },
      { type: 'BotNavigation', useSpeedMultiplier: true },
      { type: 'BotMoveAnimation', AnimationBody: kind + '/Body' },
      { type: 'Tags' },
      // Pads see the worker standing on them; nothing bumps into it.
      { type: 'Rigidbody', isKinematic: true, useGravity: false },
      s.capsuleCollider(0.3, 1.7, [0, 0.85, 0], trigger=true),
      { type: 'Stats', stats: [{ Name: 'ClearSpead', Value: 1 }] },
      { type: 'WorkerStatUpgrade', workerId: kind, config: 'Configs/WorkerStatUpgradeConfig' },
      { type: k.type },
    ] + (if k.carries then [{
           type: 'Carry',
           maxCapacity: 3,
           defaultMaxCapacity: 3,
           Handler: kind + '/Holder',
           animator: kind + '/Body',
           GetJumpTween: { duration: 0.3, jumpPower: 0.9, ease: 'OutQuad' },
           DropJumpTween: { duration: 0.35, jumpPower: 1.0, ease: 'OutQuad' },
         }, { type: 'WorkerCapacityBoostController', config: 'Configs/WorkerCapacityBoostConfig' }] else []), [
      // The body turns on its own to face the work and back; the worker's object walks.
      s.object('Body', [
        { type: 'CharacterBody', role: 'Worker' },
        { type: 'Animator', controller: 'animation/controllers/bot' },
        { type: 'WorkerUniform', colour: k.uniform },
      ]),
      s.object('Holder', [{ type: 'ConnectController' }], position=[0, 1.1, 0.6]),
    ]),

  // A worker of `kind` named `name` at `position`, hidden until `name + ' Pad'` is bought.
  hire(name, kind, price, padPosition, position, fields={}, more=[], padYaw=0, upgradeId=null, workTag=null)::
    local k = $.kinds[kind];
    local wearing = if workTag == null then {} else {
      StartWork: [s.call(name, 'AddTag', 'Tags', arg=workTag)],
      EndWork: [s.call(name, 'Remove', 'Tags', arg=workTag)],
    };
    [
      pads.buyPad(name + ' Pad', price, padPosition, k.icon, unlocks=[name], yaw=padYaw),
      s.instance('Templates/Workers/' + kind, name=name, position=position, components=[
        { type: k.type } + wearing + fields,
        { type: 'WorkerStatUpgrade', workerId: if upgradeId == null then kind else upgradeId },
      ] + more) + { active: false },
    ],

  // A pad that raises the worker `name` to `level` of its upgrade table.
  upgrade(name, level, price, padPosition, padYaw=0)::
    pads.buyPad(name + ' Level ' + level + ' Pad', price, padPosition, '⬆️',
                extraActions=[s.call(name, 'Apply', 'WorkerStatUpgrade', arg=level)], yaw=padYaw),
}
