// The recycle room: rubbish piles up in a bin; the player carries the bags to the recycler,
// whose belt turns every three bags into a box; the boxes go onto a truck that comes with an
// order and pays for it in full when loaded. The room is hidden until its pad is bought; when
// it first opens the order cycle is unlocked and the first truck is on its way.
//
//   recycler.room('Recycle Room', [-4, 0, 8])
//
// gives the room and its truck's money stack ('Recycle Room Money'); a pad unlocks both.
//
//   recycler.loader('Truck Loader', 'Recycle Room', 680, padAt=[-2.8, 0, 5.2], at=[0.4, 0, 5.8])
//
// is a worker, hired at its pad, who carries the boxes from the recycler to the truck.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local carry = import 'lib/carry.libsonnet';
local money = import 'lib/money.libsonnet';
local workers = import 'lib/workers.libsonnet';

// Worn by the loader: the recycler's box zone hands it boxes and the truck's loading zone
// takes them, as for the player.
local loaderTag = 'Tags/Loading';

{
  room(name, at, area='Recycle')::
    local path(rest) = name + '/' + rest;
    local machine = path('Recycler');
    local truck = path('Truck');
    // The truck's pay lies at the scene's top level, where the stack's own wiring finds it.
    local cash = name + ' Money';
    [s.object(name, [
      // Opening the room unlocks the truck orders and times the next truck.
      {
        type: 'OnAwake',
        onAwake: [
          s.call(path('Truck/Dock'), 'SetLocked', component='ObjectGetter', arg=true),
          // The first truck of a visit brings the small starter order.
          s.call(truck, 'SetIsTutorial', component='NumberGroupSetupProvider'),
          s.call(truck, 'Unlock', component='NumberGroupSetupProvider'),
          s.call(truck, 'OnLoadSetup', component='NumberGroupSetupProvider'),
        ],
      },
    ], [
      s.object('Floor', [s.meshRenderer('models/floor_patch', tint='#C9D3B8', castShadows=false)],
               position=[3, 0.01, 0], scale=[11, 1, 4]),

      // The bin fills with a bag every few seconds, up to eight.
      s.object('Trash Bin', [
        s.meshRenderer('models/trash_bin'),
        s.boxCollider([1.3, 0.9, 0.9], [0, 0.45, 0]),
        { type: 'NavObstacle' },
      ], [
        s.object('Bags', [
          { type: 'ConnectController' },
          { type: 'OneObjectSpawner', spawnObject: 'Items/Trash', spawnPoint: path('Trash Bin/Bags/Spawn') },
          {
            type: 'SpawnAndStack',
            Size: { x: 2, y: 4, z: 1 },
            Offset: [0.5, 0.4, 0.5],
            Area: area,
            AddJump: { duration: 0.35, jumpPower: 0.6, ease: 'OutQuad' },
            RemoveTween: { duration: 0.3, jumpPower: 0.9, ease: 'OutQuad' },
          },
          { type: 'SetupStackAndSpawnByConfigController', config: 'Configs/RecyclerGeneralConfig', IsSpawnAmountSetup: true },
          { type: 'SpawnAndStack_Saver', Key: 'RecycleTrash', LoadInAwake: true },
          {
            type: 'RepetebleActivator',
            UpdateType: 'Frame',
            activateDelay: 3,
            Interact: { activate: [s.call(path('Trash Bin/Bags'), 'Add', component='SpawnAndStack')] },
          },
        ], [s.object('Spawn', position=[0, 1.2, 0.8])], position=[0, 0.95, 0]),
        carry.stayZone('Pick Zone', [2.4, 1.6],
                       [s.call(path('Trash Bin/Bags'), 'GiveToCarry', component='SpawnAndStack', carried=true)],
                       0.15, '#9FC59C') + { position: [0, 0, -1.4] },
        carry.sign('Rubbish', '#5C9A5E'),
      ], position=[-1.5, 0, 0]),

      // The press and its belts: bags go in at the hopper, boxes come out at the far end.
      s.object('Recycler', [
        s.meshRenderer('models/recycler'),
        s.boxCollider([1.6, 1.3, 1.4], [0, 0.65, 0]),
        { type: 'NavObstacle' },
        {
          type: 'RecyclerLogic',
          config: 'Configs/RecyclerGeneralConfig',
          ConveyorCenter: path('Recycler/Centre'),
          InputStack: path('Recycler/Input'),
          box: 'Items/Box',
          OutputConveyorEnd: path('Recycler/Belt End'),
          OutputStack: path('Recycler/Output'),
          activator: path('Recycler/Progress'),
          DelayBetweenInput: 1,
          inputMovingTime: 1.5,
          outputMovingTime: 1.5,
        },
        { type: 'RecyclerLogic_SetupByConfigController', config: 'Configs/RecyclerGeneralConfig' },
      ], [
        s.object('Input', [
          { type: 'ConnectController' },
          {
            type: 'StackManager',
            Size: { x: 2, y: 3, z: 1 },
            Offset: [0.5, 0.4, 0.5],
            Area: area,
            Filter: true,
            FilterTags: ['Tags/Trash'],
            targetPoint: path('Recycler/Belt Start'),
            AddJump: { duration: 0.3, jumpPower: 0.6, ease: 'OutQuad' },
            RemoveTween: { duration: 0.4, jumpPower: 1.0, ease: 'OutQuad' },
          },
        ], position=[-0.1, 1.7, 0]),
        carry.stayZone('Drop Zone', [2.2, 1.6],
                       [s.call(path('Recycler/Input'), 'AddFromCarry', component='StackManager', carried=true)], 0.2,
                       '#B7C4D1') + { position: [0, 0, -1.5] },
        s.object('Belt Start', position=[0.9, 1.0, 0]),
        s.object('Centre', position=[1.6, 1.05, 0]),
        s.object('Belt End', position=[3.0, 1.05, 0]),
        s.object('Belt', [
          s.meshRenderer('models/belt') + { texture: 'textures/belt_ribs' },
          { type: 'ConveyorController', config: 'Configs/ConveyorConfig' },
          // The belt's scale stretches its collider with its mesh: one unit long here.
          s.boxCollider([1, 0.6, 0.7], [0, 0.3, 0]),
          { type: 'NavObstacle' },
        ], [s.object('Frame', [s.meshRenderer('models/belt_frame')])], position=[2.1, 0.5, 0], scale=[2.6, 1, 1]),
        // The box in the making, as a bar on the press's top.
        s.object('Progress', [
          { type: 'ProgressActivator', MaxCapacity: 3 },
          { type: 'MaterialProgressBar', activator: path('Recycler/Progress'), sliderSprite: path('Recycler/Progress/Bar') },
        ], [
          s.object('Bar', [s.meshRenderer('models/floor_patch', castShadows=false) + { fill: 0, fillColour: p.green }],
                   scale=[1.0, 1, 0.3]),
        ], position=[0, 1.67, -0.45]),
        s.object('Output', [
          { type: 'ConnectController' },
          { type: 'OneObjectSpawner', spawnObject: 'Items/Box', spawnPoint: path('Recycler/Belt End') },
          {
            type: 'SpawnAndStack',
            Size: { x: 2, y: 3, z: 1 },
            Offset: [0.5, 0.32, 0.5],
            Area: area,
            AddJump: { duration: 0.3, jumpPower: 0.6, ease: 'OutQuad' },
            RemoveTween: { duration: 0.3, jumpPower: 0.9, ease: 'OutQuad' },
          },
          { type: 'SetupStackAndSpawnByConfigController', config: 'Configs/RecyclerGeneralConfig', stackSizeSetupType: 'RecyclerOutputStackCapacity' },
          { type: 'SpawnAndStack_Saver', Key: 'RecycleBoxes', LoadInAwake: true },
        ], position=[3.9, 0.05, 0]),
        carry.stayZone('Box Zone', [2, 2],
                       [s.call(path('Recycler/Output'), 'GiveToCarry', component='SpawnAndStack', carried=true)], 0.15,
                       '#E2C9A0', [], also=[loaderTag]) + { position: [3.9, 0, -1.4] },
        carry.sign('Recycler', '#6E7A87'),
      ], position=[1, 0, 0]),

      // The truck: it arrives with an order, takes boxes until the order's money is reached,
      // pays it into its stack and leaves; the next one comes later each time.
      s.object('Truck', [
        { type: 'ProgressActivator', MaxCapacity: 1000, interact: { activate: [
          s.call(truck, 'CallOnCompleted', component='NumberGroupSetupProvider'),
          s.call(truck, 'SetNotTutorial', component='NumberGroupSetupProvider'),
          s.call(cash, 'Add', component='MoneyStack'),
          s.call(path('Truck/Body'), 'SetActive', arg=false),
          s.call(path('Truck/Dock'), 'SetLocked', component='ObjectGetter', arg=true),
        ] } },
        { type: 'MaterialProgressBar', activator: truck, sliderSprite: path('Truck/Body/Load') },
        {
          type: 'CancelableTimeActivator',
          OnEnd: [
            s.call(truck, 'Setup', component='NumberGroupSetupProvider'),
            s.call(path('Truck/Body'), 'SetActive', arg=true),
            s.call(path('Truck/Dock'), 'SetLocked', component='ObjectGetter', arg=false),
          ],
        },
        {
          type: 'NumberGroupSetupProvider',
          config: 'Configs/RecycleOrderConfig',
          orderArrivalTimer: truck,
          numberGroups: [{ Name: 'Boxes', Cost: 40 }],
          OnSetupWithMoney: [s.call(truck, 'ResetProgress', component='ProgressActivator')],
          AfterSetupWithActualMoney: [
            s.call(truck, 'SetMaxCapacity', component='ProgressActivator', carried=true),
            s.call(cash, 'SetSpawnAmount', component='MoneyStack', carried=true),
          ],
        },
        { type: 'TruckAnalytics', BoxProgressActivator: truck, MoneyStack: cash, Recyclers: [machine] },
      ], [
        s.object('Body', [
          s.meshRenderer('models/truck'),
          s.boxCollider([1.8, 1.5, 3.4], [0, 0.75, 0.3]),
          { type: 'NavObstacle' },
        ], [
          s.object('Load', [s.meshRenderer('models/floor_patch', castShadows=false) + { fill: 0, fillColour: p.green }],
                   position=[0, 0.6, -0.3], scale=[1.5, 1, 2.0]),
          carry.sign('Truck', '#3C78B4'),
        ], active=false),
        s.object('Dock', [
          {
            type: 'ObjectGetter',
            EndPosition: path('Truck/Body/Load'),
            Filter: true,
            Tags: ['Tags/Box'],
            Area: area,
            OnGet: { activate: [s.call(truck, 'AddToActivatorFromTrashType', component='NumberGroupSetupProvider', arg=0)] },
          },
        ]),
        carry.stayZone('Load Zone', [2.2, 1.8], [s.call(path('Truck/Dock'), 'AddFromCarry', component='ObjectGetter', carried=true)],
                       0.2, '#A9C3DE', also=[loaderTag]) + { position: [0, 0, -2.6] },
      ], position=[7, 0, 0]),
      s.object('Recycle Saves', [{ type: 'Save_LoadController', save_LoadScripts: [path('Trash Bin/Bags'), path('Recycler/Output')] }]),
    ], position=at, active=false),
    money.moneyStack(cash, area, [at[0] + 3, 0, at[2] - 2.2], active=false) + {
      components: std.map(function(c) if c.type == 'OneObjectSpawner' then c { spawnObject: 'Money/Coin' } else c,
                          super.components),
    }],

  // A shuttle between the recycler of the room `room` and its truck, named `name`, hidden
  // until `name + ' Pad'` (at `padAt`, for `price`) is bought. It fills up at the recycler's
  // box zone whenever boxes lie there, takes them to the truck's loading zone and stays there
  // until the truck has taken them all (with no truck in, it waits for the next one), and
  // otherwise rests at `at`.
  loader(name, room, price, padAt, at)::
    local path(rest) = room + '/' + rest;
    workers.hire(name, 'Shuttle', price, padAt, at, fields={
      ItemsGetPoint: path('Recycler/Box Zone'),
      ItemsGetLogic: path('Recycler/Output'),
      ItemPutPoint: path('Truck/Load Zone'),
      ItemPutLogic: path('Truck/Dock'),
    }, more=[{ type: 'Tags', _tags: [loaderTag] }]),
}
