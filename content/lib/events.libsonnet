// The three timed events of a shelter: the emergency room, the pandemic and the stage. Each
// helper returns the event's scene objects, laid out around `position`; the scheduler lists
// the event's root object in its `events`. `banner` is the path of the shelter's offer banner
// manager. The layouts are not meant to be turned: the stretcher paths of the patients are
// offsets from the waiting line to the beds.
//
//   events.emergencyRoom('Emergency Room', [x, 0, z], beds=2, goals=[3, 6, 10])   the room and its money stack
//   events.pandemic('Pandemic', [x, 0, z], 'Emergency Room', spawns=[[x, z], ...], wander=[[x, z], ...])
//   events.stage('Stage', [x, 0, z], goals=[10, 20, 30])
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local money = import 'lib/money.libsonnet';
local bots = import 'lib/bots.libsonnet';

local playerOnly = ['Tags/Player'];
local banner = 'RV Banner Manager';

// A zone on the floor that fires `calls` with the player every `every` seconds while they stand in it.
local stayZone(name, size, calls, every, colour, more=[]) = s.object(name, [
  s.boxCollider([size[0], 2, size[1]], [0, 1, 0], trigger=true),
  { type: 'OnTriggerStayActivator', StayActivateTimeDelay: every, CheckTags: [{ tags: playerOnly, OnActivate: calls }] },
] + more, [
  s.object('Mark', [s.meshRenderer('models/floorMark', tint=colour, castShadows=false)], scale=[size[0] - 0.3, 1, size[1] - 0.3]),
]);

local sign(text, colour, height=1.6) = s.object('Sign', [{
  type: 'WorldText',
  text: text,
  fontSize: 34,
  colour: p.white,
  plateColour: colour,
  offset: [0, height, 0],
}]);

// A shelf that stacks items of `template` by itself, one every `every` seconds, for the player
// to take while standing by it.
local shelf(name, path, template, label, colour, position, every=1.5) = s.object(name, [
  s.meshRenderer('models/towelShelf'),
  s.boxCollider([1.5, 0.6, 0.9], [0, 0.3, 0]),
  { type: 'NavObstacle' },
], [
  s.object('Items', [
    { type: 'ConnectController' },
    { type: 'OneObjectSpawner', spawnObject: template, spawnPoint: path + '/Items/Spawn' },
    {
      type: 'SpawnAndStack',
      Size: { x: 2, y: 3, z: 1 },
      Offset: [0.6, 0.13, 0.5],
      AddJump: { duration: 0.35, jumpPower: 0.6, ease: 'OutQuad' },
      RemoveTween: { duration: 0.3, jumpPower: 0.9, ease: 'OutQuad' },
    },
    {
      type: 'RepetebleActivator',
      UpdateType: 'Frame',
      activateDelay: every,
      Interact: { activate: [s.call(path + '/Items', 'Add', component='SpawnAndStack')] },
    },
  ], [s.object('Spawn', position=[0, 1.2, 0.8])], position=[0, 0.55, 0]),
  stayZone('Pick Zone', [2.2, 2.0], [s.call(path + '/Items', 'GiveToCarry', component='SpawnAndStack', carried=true)], 0.15, colour),
  sign(label, colour),
], position=position);

// Where the room's pieces stand, relative to its root.
local bedX = [-3, -1, 1, 3];
local bedZ = 2.5;
local lineFront = [-5, 0, -0.5];
local linePoints = [[-5, 0, -0.5], [-5, 0, -1.7], [-5, 0, -2.9], [-5, 0, -4.1]];
local patientSpawn = lineFront;
local medicines = ['Pill', 'Syrup', 'Bandage'];
local medicineColours = { Pill: p.coral, Syrup: p.teal, Bandage: p.sun };
local medicineIcons = { Pill: '💊', Syrup: '🧪', Bandage: '🩹' };

// From the front of the line to bed `i`: up, across and down to the bed.
local pathToBed(i) = [
  [0, 0, 1.4],
  [bedX[i] - lineFront[0], 0, 1.4],
  [bedX[i] - lineFront[0], 0, bedZ - lineFront[2]],
];

local bed(room, i, active) =
  local name = 'Bed ' + (i + 1);
  local path = room + '/' + name;
  s.object(name, [
    s.meshRenderer('models/bed', tint=p.white),
    s.boxCollider([1.1, 0.6, 2.1], [0, 0.3, 0]),
    { type: 'NavObstacle' },
    {
      type: 'MedicalBed',
      Getter: path,
      ExitPoint: path + '/Exit',
      LampAnimation: path + '/Lamp',
      sliderImage: path + '/Icon',
      sliderShadowImage: path + '/Icon Shadow',
      isActive: active,
    },
    {
      type: 'TrashCan',
      EndPosition: path + '/Drop',
      Filter: true,
      DestroyDelay: 0.3,
      ObjectAction: [s.call(path, 'SetFree', component='MedicalBed', carried=true)],
    },
  ], [
    s.object('Drop', position=[0, 0.7, 0]),
    s.object('Exit', position=[0, 0, -1.8]),
    s.object('Lamp', [
      s.meshRenderer('models/floorMark', tint=p.coral, castShadows=false),
      { type: 'TweenAnimation', animationType: 'Scale', endValue: [2.1, 1, 3], duration: 0.6, loops: -1, loopType: 'Yoyo' },
    ], scale=[1.6, 1, 2.6]),
    s.object('Icon Shadow', [{ type: 'WorldText', text: '', fontSize: 70, colour: '#00000055', outlineWidth: 0, offset: [0.04, 2.05, 0] }], active=false),
    s.object('Icon', [{ type: 'WorldText', text: '', fontSize: 64, colour: p.white, plateColour: p.white, offset: [0, 2.1, 0] }], active=false),
    stayZone('Hand Over', [1.6, 1.2], [s.call(path, 'AddFromCarry', component='TrashCan', carried=true)], 0.2, p.sky)
    + { position: [0, 0, -1.7] },
  ], position=[bedX[i], 0, bedZ], active=active);

{
  // A concert ticket, carried from the ticket desk to the stage's stack.
  ticket(name='Ticket')::
    s.object(name, [
      s.meshRenderer('models/ticket'),
      { type: 'Tags', _tags: ['Tags/Ticket'] },
      { type: 'CarryingObject', NextObjectPosition: name + '/Top' },
    ], [s.object('Top', position=[0, 0.05, 0])]),

  // A hobo who comes for the concert: it queues for a ticket and takes a seat.
  fan(name='Fan')::
    bots.hobo(name) + { components+: [{ type: 'EventActor' }] },

  // A celebrity: walks on stage and performs.
  celebrity(name='Celebrity')::
    s.object(name, [
      { type: 'NavAgent', speed: 2.0, radius: 0.35, stoppingDistance: 0.2 },
      { type: 'CharacterBody', role: 'Worker', seed: 21 },
      { type: 'Animator', controller: 'animation/controllers/bot' },
      { type: 'BotNavigation', config: 'Configs/HoboSpeedConfig' },
      { type: 'BotMoveAnimation', AnimationBody: '.' },
    ], [s.object('Star', [{ type: 'WorldText', text: '⭐', fontSize: 56, offset: [0, 2.3, 0] }])]),

  // The stage: a ticket desk where the player picks tickets up, the stage's own ticket stack
  // (one column of `stackSize`, smaller than the last goal) that the player fills, a reception
  // where fans queue for a ticket and `seats` seats in front of the stage. `goals` are the
  // tickets sold at the three checkpoints. The pad that buys the stage should call its
  // `SetFirstRun`, so that the first full stack starts a concert at once.
  stage(name, position, goals=[6, 10, 14], stackSize=8, seats=6, spawnDelay=10)::
    local path = name;
    local stackName = name + ' Money';
    local seatAt(i) = [-2.5 + (i % 3) * 2.5, 0, -2.2 - std.floor(i / 3) * 1.4];
    [s.object(name, [
      {
        type: 'StageRoom',
        config: 'Configs/StageEventConfig',
        rewardStackMultiplier: 0.2,
        ticketStack: path + '/Tickets',
        TicketStack: path + '/Tickets',
        moneyStack: stackName,
        ticketCheckpoints: [
          { goal: goals[0], coeff: 0.1 },
          { goal: goals[1], coeff: 0.2 },
          { goal: goals[2], coeff: 1.2 },
        ],
        StackSlider: path + '/Stack Display',
        ReceptionSlider: path + '/Reception Display',
        TimerText: path + '/Countdown',
        RV_Banner: banner,
        RV_Config: path + '/Tickets Offer',
        RVCapacity_Config: path + '/Capacity Offer',
        CelebritieSpawnPoint: path + '/Backstage',
        delayBeforeCelebritySpawn: spawnDelay,
        Celebrities: [{ Celebrity: 'Templates/Events/Celebrity', SceneEnviroment: path + '/Dressing' }],
        targetPoint: path + '/Spot',
        HobosSpawnerActivator: path + '/Fans',
        QueueActivator: path + '/Reception',
        CarryInputCollider: path + '/Ticket Input',
        SittingPoints: [path + '/Seats/' + i for i in std.range(0, seats - 1)],
        HobbosSitAnimation: { parameterType: 'Trigger', Name: 'Act' },
        HobbosStandAnimation: { parameterType: 'Trigger', Name: 'Idle' },
        OnCelebritySpawned: [s.call(path + '/Dressing', 'SetActive', arg=true)],
        // Fans may queue while the celebrity comes on, but the tickets are sold during the
        // performance only: a stack sold out before it begins would end the concert at once.
        OnEventStarted: [s.call(path + '/Reception', 'StartUpdating', component='RepetebleActivator')],
        OnEventFinished: [s.call(path + '/Reception', 'EndUpdating', component='RepetebleActivator')],
      },
    ], [
      s.object('Floor', [s.meshRenderer('models/floorMark', tint=p.floorWardrobe, castShadows=false)], scale=[12, 1, 7.5], position=[0, 0.005, -0.5]),
      s.object('Stage', [s.meshRenderer('models/stage'), s.boxCollider([5, 0.4, 2.6], [0, 0.2, 0]), { type: 'NavObstacle' }], position=[0, 0, 2.2]),
      s.object('Dressing', [s.meshRenderer('models/floorMark', tint=p.sun, castShadows=false)], [
        sign('🎤 Tonight!', p.coral, 3.2),
      ], position=[0, 0.42, 2.2], scale=[4, 1, 2], active=false),
      // Behind the stage's west end: the east side is kept clear for what stands beside it.
      s.object('Backstage', position=[-4.0, 0, 3.5]),
      s.object('Spot', position=[0, 0, 0.6]),
      s.object('Countdown', [{ type: 'WorldText', text: '04:00', fontSize: 44, colour: p.white, plateColour: p.coral, offset: [0, 3.6, 0] }], position=[0, 0, 2.2]),
      sign('🎟️ Fill the stack', p.teal, 1.8) + { name: 'Stack Display', position: [-4.5, 0, 1] },
      sign('🎤 Concert on!', p.coral, 1.8) + { name: 'Reception Display', position: [-4.5, 0, 1], active: false },
      s.object('Tickets Offer', [{ type: 'RewardedVideoConfig', config: 'Configs/Offers/StageTickets' }]),
      s.object('Capacity Offer', [{ type: 'RewardedVideoConfig', config: 'Configs/Offers/StageCapacity' }]),
      // The stage's ticket stack, where the player drops the tickets carried from the desk.
      s.object('Tickets', [
        { type: 'ConnectController' },
        { type: 'OneObjectSpawner', spawnObject: 'Items/Ticket', spawnPoint: path + '/Tickets' },
        {
          type: 'SpawnAndStack',
          Size: { x: 1, y: stackSize, z: 1 },
          Offset: [0, 0.06, 0],
          AddJump: { duration: 0.3, jumpPower: 0.6, ease: 'OutQuad' },
          RemoveTween: { duration: 0.3, jumpPower: 0.9, ease: 'OutQuad' },
        },
      ], position=[-4.5, 0.5, 0]),
      s.object('Ticket Input', [
        s.boxCollider([2, 2, 2], [0, 1, 0], trigger=true),
        {
          type: 'OnTriggerStayActivator',
          StayActivateTimeDelay: 0.2,
          CheckTags: [{ tags: playerOnly, OnActivate: [
            s.call(path + '/Tickets', 'AddFromCarry', component='SpawnAndStack', carried=true),
            s.call(path, 'TryAddSupplyCount', component='StageRoom'),
          ] }],
        },
      ], [s.object('Mark', [s.meshRenderer('models/floorMark', tint=p.sun, castShadows=false)], scale=[1.7, 1, 1.7])], position=[-4.5, 0, -0.6]),
      // Fans come while a concert is on and queue at the reception.
      s.object('Fans', [
        { type: 'OneObjectSpawner', spawnObject: 'Templates/Events/Fan', spawnPoint: path + '/Fans' },
        {
          type: 'RepetebleActivator',
          UpdateType: 'Frame',
          activateDelay: 2,
          isUpdating: false,
          Interact: { activate: [s.call(path + '/Fans', 'Activate', component='OneObjectSpawner')] },
        },
      ], position=[-5.5, 0, -4]),
      s.object('Line', [{
        type: 'Queue',
        queuePoints: [path + '/Line/' + i for i in [0, 1, 2, 3]],
        BotsSpawner: path + '/Fans',
        onActorRemoved: [s.call(path, 'SetHobo', component='StageRoom', carried=true)],
      }], [s.object(std.toString(i), [{ type: 'Point' }], position=[0, 0, -1.1 * i]) for i in [0, 1, 2, 3]],
      position=[-3, 0, -0.8]),
      // The receptionist sells the front fan a ticket from the stack every few ticks while the
      // celebrity performs.
      s.object('Reception', [
        {
          type: 'QueueAndStackActivator',
          Queue: path + '/Line',
          Stack: path + '/Tickets',
          FillingStack: false,
          AutoReset: true,
          MaxCapacity: 3,
          interact: { activate: [s.call(path + '/Tickets', 'RemoveAndDestroy', component='SpawnAndStack')] },
        },
        {
          type: 'RepetebleActivator',
          UpdateType: 'Frame',
          activateDelay: 0.3,
          isUpdating: false,
          Interact: { activate: [s.call(path + '/Reception', 'AddDefaultValue', component='QueueAndStackActivator')] },
        },
      ], [sign('🎟️', p.sun, 1.4)], position=[-3, 0, 0.4]),
      s.object('Seats', [], [
        s.object(std.toString(i), [s.meshRenderer('models/seat'), { type: 'Point' }], position=seatAt(i), rotation=[0, 0, 0])
        for i in std.range(0, seats - 1)
      ]),
      // Standing in the hall tells the stage the player is there for the performance.
      s.object('Hall', [
        s.boxCollider([12, 2, 7.5], [0, 1, -0.5], trigger=true),
        {
          type: 'OnEnter_ExitActivator',
          DetectionType: 'trigger',
          CheckTags: [{ tags: playerOnly, OnActivate: [s.call(path, 'SetPlayerInRoom', component='StageRoom', arg=true)] }],
          ExitTags: [{ tags: playerOnly, OnActivate: [s.call(path, 'SetPlayerInRoom', component='StageRoom', arg=false)] }],
        },
      ]),
      sign('Stage', p.coral, 3.0),
    ], position=position),
     // The desk the player takes tickets from; taking some is a supply run.
     shelf(name + ' Ticket Desk', name + ' Ticket Desk', 'Items/Ticket', '🎟️ Tickets', p.sun,
           [position[0] + 6.5, 0, position[2] - 1], every=0.8)
     + { children: [c + (if c.name == 'Pick Zone' then { components: [
       if k.type == 'OnTriggerStayActivator' then k + { CheckTags: [t + { OnActivate+: [s.call(path, 'SetTookNewTickets', component='StageRoom', arg=true)] } for t in k.CheckTags] } else k
       for k in c.components
     ] } else {}) for c in super.children] },
     money.moneyStack(stackName, 'Stage', [position[0] + 6.5, 0, position[2] + 2])],

  // A sick hobo of the pandemic: it wanders about until the player picks it up and carries it
  // to the car.
  sickHobo(name='Sick Hobo')::
    bots.hobo(name) + { components+: [
      { type: 'Tags', _tags: ['Tags/SickHobo'] },
      { type: 'CarryingObject', NextObjectPosition: name + '/Top' },
      { type: 'PickUp', forceAdd: false },
      { type: 'BotWanderScript', wanderType: 'Random' },
      s.sphereCollider(0.8, trigger=true),
      {
        type: 'OnEnter_ExitActivator',
        DetectionType: 'trigger',
        CheckTags: [{ tags: playerOnly, OnActivate: [s.call(name, 'Pick', component='PickUp', carried=true)] }],
      },
    ], children: [
      s.object('Top', position=[0, 0.5, 0]),
      s.object('CameraPoint', position=[0, 1, 0]),
      s.object('Fever', [{ type: 'WorldText', text: '🤒', fontSize: 48, offset: [0, 2.2, 0] }]),
    ] },

  // The pandemic: sick hobos appear at `spawns` (spawn areas of radius 1.5, out of the camera's
  // sight when the event starts) and wander between `wander`; the player carries them to the
  // car. It needs the emergency room at `room` to exist and stand idle. `hobos` is how many come.
  pandemic(name, position, room, spawns, wander, hobos=12, seconds=60)::
    local path = name;
    local stackName = name + ' Money';
    [s.object(name, [
      {
        type: 'PandemicIncident',
        config: 'Configs/PandemicEventConfig',
        Icon: '🤒',
        HintText: 'Take the sick to the car!',
        IncidentType: 'Pandemic',
        PandemicRoom: room,
        PandemicHoboTag: 'Tags/SickHobo',
        PandemicHoboPrefabs: ['Templates/Events/Sick Hobo'],
        SpawnPoints: [path + '/Spawns/' + i for i in std.range(0, std.length(spawns) - 1)],
        WanderingPoints: [path + '/Wander/' + i for i in std.range(0, std.length(wander) - 1)],
        SickAnimation: { parameterType: 'Bool', Name: 'Drunk', BoolState: true },
        DespawnAnimation: { parameterType: 'Trigger', Name: 'Act' },
        HoboDespawnTime: 2,
        Getter: path + '/Car',
        MoneyStack: stackName,
        Checkpoints: [
          { GoalPercent: 10, RewardPercent: 19 },
          { GoalPercent: 50, RewardPercent: 38 },
          { GoalPercent: 90, RewardPercent: 90 },
        ],
        HobosSpawnCount: hobos,
        RewardCoeff: 1.6,
        RV_Banner: banner,
        RV_Config: path + '/Prolong Offer',
        IncidentTime: seconds,
      },
    ], [
      s.object('Prolong Offer', [{ type: 'RewardedVideoConfig', config: 'Configs/Offers/PandemicProlong' }]),
      // The car takes the sick hobos from the player's arms, and nothing else.
      s.object('Car', [
        s.meshRenderer('models/car'),
        s.boxCollider([1.8, 1.6, 3.4], [0, 0.8, 0]),
        { type: 'NavObstacle' },
        { type: 'TrashCan', EndPosition: path + '/Car/Door', Filter: true, Tags: ['Tags/SickHobo'], DestroyDelay: 0.3 },
      ], [
        s.object('Door', position=[0, 1, -1.6]),
        stayZone('Drop Zone', [2.4, 1.6], [s.call(path + '/Car', 'AddFromCarry', component='TrashCan', carried=true)], 0.25, p.coral)
        + { position: [0, 0, -2.6] },
        sign('🚑', p.coral, 2.6),
      ]),
      s.object('Spawns', [], [
        s.object(std.toString(i), [{ type: 'PointWithRadius', Radius: 1.5 }], position=[spawns[i][0] - position[0], 0, spawns[i][1] - position[2]])
        for i in std.range(0, std.length(spawns) - 1)
      ]),
      s.object('Wander', [], [
        s.object(std.toString(i), position=[wander[i][0] - position[0], 0, wander[i][1] - position[2]])
        for i in std.range(0, std.length(wander) - 1)
      ]),
    ], position=position),
     money.moneyStack(stackName, 'Pandemic', [position[0] + 2.5, 0, position[2]])],

  medicines:: medicines,

  // A medicine box of one kind, to be carried to a bed.
  medicine(kind)::
    s.object('Medicine ' + kind, [
      s.meshRenderer('models/medicine', tint=medicineColours[kind]),
      { type: 'Tags', _tags: ['Tags/' + kind] },
      { type: 'CarryingObject', NextObjectPosition: 'Medicine ' + kind + '/Top' },
    ], [s.object('Top', position=[0, 0.24, 0])]),

  // A patient on a stretcher between two paramedics, with the paths from the front of the
  // line to each bed. A patient that dies on its bed, or in the line, is taken away.
  patient(name='Patient')::
    s.object(name, [
      { type: 'NavAgent', speed: 2.4, radius: 0.4, stoppingDistance: 0.6 },
      { type: 'BotNavigation', config: 'Configs/HoboSpeedConfig' },
      { type: 'BotMoveAnimation', AnimationBody: name + '/Body' },
      { type: 'EventActor' },
      { type: 'Destroyer' },
      {
        type: 'PatientActor',
        Stretcher: name + '/Stretcher',
        BodyRotationTransform: name + '/Body',
        ManParamedic: name + '/Stretcher/Man',
        WomanParamedic: name + '/Woman',
        ToFirstBedPath: name + '/Path 1',
        ToSecondBedPath: name + '/Path 2',
        ToThirdBedPath: name + '/Path 3',
        ToFourtBedPath: name + '/Path 4',
        PathTween: name,
        OnStretcherDisappear: [
          s.call(name, 'DestroyObj', component='Destroyer', arg={ object: name + '/Stretcher' }),
          s.call(name, 'DestroyObj', component='Destroyer', arg={ object: name + '/Woman' }),
        ],
        OnPatientDie: [s.call(name, 'DestroyObj', component='Destroyer', arg={ object: name })],
      },
      { type: 'PathTween', duration: 1, pathType: 'CatmullRom', relative: true },
    ], [
      s.object('Body', [
        { type: 'CharacterBody', role: 'Visitor' },
        { type: 'Animator', controller: 'animation/controllers/bot' },
        { type: 'SetAnimationParameter' },
      ], position=[0, 0.78, 0.85], rotation=[-90, 0, 0]),
      s.object('Stretcher', [s.meshRenderer('models/stretcher')], [
        s.object('Man', [
          { type: 'CharacterBody', role: 'Worker', seed: 11 },
          { type: 'Animator', controller: 'animation/controllers/bot' },
        ], position=[0, 0, 1.5], rotation=[0, 180, 0]),
      ]),
      s.object('Woman', [
        { type: 'CharacterBody', role: 'Worker', seed: 12 },
        { type: 'Animator', controller: 'animation/controllers/bot' },
      ], position=[0, 0, -1.5]),
    ] + [
      s.object('Path ' + (i + 1), [{ type: 'PathTween', waypoints: pathToBed(i), duration: 2.5, pathType: 'CatmullRom', relative: true }])
      for i in [0, 1, 2, 3]
    ]),

  // The emergency room: `beds` beds in use (up to four; the others wait, switched off, for
  // `SetActive`), a line of four places fed by the patients' spawner, a shelf per medicine, a
  // bin for a wrong one and the room's money stack. `goals` are the patients healed at the
  // three checkpoints.
  emergencyRoom(name, position, beds=2, goals=[3, 6, 10], area='Emergency', price=3)::
    local path = name;
    local stackName = name + ' Money';
    [s.object(name, [
      {
        type: 'EmergencyRoom',
        config: 'Configs/EmergencyEventConfig',
        TypeOfMedicine: ['Medicines/' + m for m in medicines],
        BedPoints: [path + '/Bed ' + (i + 1) for i in [0, 1, 2, 3]],
        moneyStack: stackName,
        PatientsQueue: path + '/Line',
        PatientSpawnerActivator: path + '/Patients',
        RV_Banner: banner,
        RV_Config: path + '/Prolong Offer',
        RV_Banner_Price: price,
        patientCheckpoints: [
          { goal: goals[0], coeff: 0.2 },
          { goal: goals[1], coeff: 0.4 },
          { goal: goals[2], coeff: 1.4 },
        ],
      },
    ], [
      s.object('Floor', [s.meshRenderer('models/floorMark', tint=p.floorShower, castShadows=false)], scale=[14, 1, 11], position=[0, 0.005, 0]),
      s.object('Prolong Offer', [{ type: 'RewardedVideoConfig', config: 'Configs/Offers/EmergencyProlong' }]),
      s.object('Patients', [{
        type: 'MultipleSpawner',
        spawnPoint: path + '/Patients',
        spawnObjects: { objects: [{ template: 'Templates/Events/Patient' }] },
      }], position=patientSpawn),
      s.object('Line', [{
        type: 'Queue',
        queuePoints: [path + '/Line/' + i for i in [0, 1, 2, 3]],
        BotsSpawner: path + '/Patients',
        onActorRemoved: [s.call(path, 'SetPatient', component='EmergencyRoom', carried=true)],
      }], [
        s.object(std.toString(i), [{ type: 'Point' }], position=[linePoints[i][0] - lineFront[0], 0, linePoints[i][2] - lineFront[2]])
        for i in [0, 1, 2, 3]
      ], position=lineFront),
      s.object('Bin', [
        s.meshRenderer('models/towelBasket', tint=p.ink),
        s.boxCollider([1, 0.6, 1], [0, 0.3, 0]),
        { type: 'NavObstacle' },
        { type: 'TrashCan', EndPosition: path + '/Bin/Inside', DestroyDelay: 0.3 },
      ], [
        s.object('Inside', position=[0, 0.45, 0]),
        stayZone('Drop Zone', [2, 2], [s.call(path + '/Bin', 'AddFromCarry', component='TrashCan', carried=true)], 0.25, p.ink),
        sign('Bin', p.ink),
      ], position=[6, 0, -1.5]),
      sign('Emergency', p.coral, 2.6),
    ] + [bed(path, i, i < beds) for i in [0, 1, 2, 3]]
    + [
      shelf('Shelf ' + medicines[i], path + '/Shelf ' + medicines[i], 'Items/Medicine ' + medicines[i],
            medicineIcons[medicines[i]], medicineColours[medicines[i]], [-1 + 2.6 * i, 0, -4])
      for i in [0, 1, 2]
    ], position=position),
     money.moneyStack(stackName, area, [position[0] + 6, 0, position[2] + 2.5])],
}
