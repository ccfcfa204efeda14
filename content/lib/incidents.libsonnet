// The incidents of a shelter: the scheduler with its guide arrow, one object per incident and
// the fittings that rooms need for the room incidents. Object references are scene paths.
// Every incident shows a hint with an icon and a text that says what to do, points the arrow
// at where to go (except the food fight, whose smoke and groups are plain to see) and is
// resolved by standing on pads.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local pads = import 'lib/pads.libsonnet';
local carry = import 'lib/carry.libsonnet';

local hint(icon, text, type) = { Icon: icon, HintText: text, IncidentType: type };

// A taser pad: fills while the player stands on it; `onEnter` and `onExit` run as the player
// steps on and off, `onFilled` once it is full.
local taserPad(name, path, onFilled, onEnter, onExit, ticks=30, position=null) =
  pads.fillPad(name, path, onFilled, ticks=ticks, fillColour=p.sky, position=position, children=[
    s.object('Label', [{ type: 'WorldText', text: '⚡ Taser', fontSize: 36, colour: p.white, plateColour: p.teal, offset: [0, 1.4, 0] }]),
    s.object('Taser Zone', [
      s.boxCollider([2.2, 2, 2.2], [0, 1, 0], trigger=true),
      {
        type: 'CollisionActivator',
        DetectionType: 'trigger',
        CheckTags: ['Tags/Player'],
        onEnter: onEnter,
        onExit: onExit,
      },
    ]),
  ]);

{
  taserPad:: taserPad,

  // The scheduler and its arrow, which hovers over the player. `incidents` and `events` are
  // the paths of the incident and timed-event objects.
  scheduler(incidents, events=[], config='Configs/IncidentManagerConfig')::
    [
      s.object('Incident Arrow', [
        { type: 'LookAtConstraint', follow: 'Player', followOffset: [0, 0.1, 0] },
      ], [
        s.object('Pointer', [s.meshRenderer('models/chevron', tint=p.coral, castShadows=false)], position=[0, 0, 1.6], scale=[1.4, 1, 1.4]),
      ], active=false),
      s.object('Incidents', [{
        type: 'IncidentsManager',
        config: config,
        incidents: incidents,
        events: events,
        Arrow: 'Incident Arrow',
      }]),
    ],

  // Fire fittings for a room: flames and an extinguishing pad, both hidden until the fire
  // starts. `path` is the fittings' own scene path (under the room); `padAt` is where the pad
  // lies from the flames.
  fireFittings(path, position=[0, 0, 0], padAt=[0, 0, -2])::
    s.object('Fire', [
      {
        type: 'Interact',
        Events: [
          s.call(path + '/Flames', 'SetActive', arg=true),
          s.call(path + '/Extinguish', 'SetActive', arg=true),
        ],
      },
      { type: 'RoomFireController', playerCheckDistance: 5 },
    ], [
      s.object('Flames', [s.meshRenderer('models/incident_flame'), {
        type: 'ParticleEmitter', colour: p.coral, endColour: p.sun, count: 6, gravity: 2,
      }], active=false),
      pads.fillPad('Extinguish', path + '/Extinguish', [
        s.call(path, 'EndIncident', 'RoomFireController'),
        s.call(path + '/Flames', 'SetActive', arg=false),
        s.call(path + '/Extinguish', 'SetActive', arg=false),
      ], ticks=40, fillColour=p.sky, position=padAt, children=[
        s.object('Label', [{ type: 'WorldText', text: 'Put out the fire', fontSize: 36, colour: p.white, plateColour: p.coral, offset: [0, 1.4, 0] }]),
      ]) + { active: false },
    ], position=position),

  // Anarchy fittings for a sleeping room: where the recruit stands and the pad that restores
  // order, hidden until the anarchy breaks out.
  anarchyFittings(path, standAt=[0, 0, 1], position=null)::
    s.object('Anarchy', [
      { type: 'Interact', Events: [s.call(path + '/Restore Order', 'SetActive', arg=true)] },
      {
        type: 'RoomAnarchyController',
        hoboStandPoint: path + '/Stand',
        progressActivators: [],
      },
    ], [
      s.object('Stand', position=standAt),
      pads.fillPad('Restore Order', path + '/Restore Order', [
        s.call(path, 'EndIncident', 'RoomAnarchyController'),
        s.call(path + '/Restore Order', 'SetActive', arg=false),
      ], ticks=40, fillColour=p.sky, position=[0, 0, -2], children=[
        s.object('Label', [{ type: 'WorldText', text: 'Calm the room', fontSize: 36, colour: p.white, plateColour: p.coral, offset: [0, 1.4, 0] }]),
      ]) + { active: false },
    ], position=position),

  fire(roomEvent)::
    s.object('Fire Incident', [{ type: 'FireIncident', roomEvent: roomEvent, config: 'Configs/IncidentConfig' }
                               + hint('🔥', 'A room is on fire! Stand on its pad to put it out', 'Fire')]),

  roomAnarchy(sleepingEvent)::
    s.object('Room Anarchy Incident', [{
      type: 'RoomAnarchyIncident',
      SleepingEvent: sleepingEvent,
      config: 'Configs/IncidentWithActivatorsConfig',
    } + hint('😠', 'A hobo took over a bedroom! Stand on the pad to calm it', 'RoomAnarchy')]),

  // `spawnPoints` are the paths of the places where the groups brawl.
  foodFight(kitchenEvent, spawnPoints, smoke=null)::
    s.object('Food Fight Incident', [{
      type: 'FoodFightIncident',
      KitchenEvent: kitchenEvent,
      FightSpawnPoints: spawnPoints,
      ActivatorPrefab: ['Templates/Incidents/FightGroup'],
      config: 'Configs/IncidentWithActivatorsConfig',
    } + (if smoke != null then { SmokeParticle: smoke } else {})
      + hint('🍲', 'A food fight! Taser each brawling group on its pad', 'FoodFight')]),

  queueFight(zones)::
    s.object('Queue Fight Incident', [{
      type: 'QueueIncident',
      EventsWithQueue: zones,
      ActivatorPrefab: 'Templates/Incidents/QueuePad',
      AngryParticlePrefab: 'Templates/Incidents/Anger',
      config: 'Configs/IncidentWithActivatorsConfig',
    } + hint('🥊', 'Two hobos are fighting in the queue! Taser them on the pad', 'QueueFight')]),

  // `movePoints` are the paths of the patrol points; `showerArrow` the path of the second arrow.
  smellyHobo(showers, spawnPoint, movePoints, showerArrow)::
    s.object('Smelly Hobo Incident', [{
      type: 'SmellyHoboIncident',
      BathroomEvent: showers,
      SpawnPoint: spawnPoint,
      SmellyHoboPrefab: 'Templates/Incidents/SmellyHobo',
      MovePoints: movePoints,
      StunActivator: 'Templates/Incidents/StunPad',
      ArowToShowers: showerArrow,
      config: 'Configs/SmellyHoboIncidentConfig',
      OnIncidentEnd: [s.call(showerArrow, 'SetActive', arg=false)],
    } + hint('🤢', 'A smelly hobo! Pick it up and take it to the showers', 'SmellyHobo')]),

  // Where the showers wash the smelly hobo away: standing in the zone with the hobo in the
  // arms hands it over, and it is gone (which resolves the incident). Nothing else is taken.
  // `path` is the wash's own scene path (under the shower room, so that it shows only once
  // the room is bought); `washAt` is where the hobo lands, relative to the wash.
  showerWash(path, position, washAt)::
    s.object('Wash', [
      { type: 'TrashCan', EndPosition: path + '/Tray', Filter: true, Tags: ['Tags/SmellyHobo'], DestroyDelay: 0.5 },
    ], [
      s.object('Tray', position=washAt),
      carry.stayZone('Drop Zone', [2, 1.8], [s.call(path, 'AddFromCarry', component='TrashCan', carried=true)], 0.2, p.green),
      carry.sign('🧼 Wash', p.teal),
    ], position=position),

  // The trash can, its stop point and its pad, at `position`; `path` is the incident's path.
  trashDrop(path, usingEvent, position)::
    s.object('Trash Drop Incident', [{
      type: 'TrashCanDropIncident',
      UsingEvent: usingEvent,
      TrashCanStopPoint: path + '/Stop',
      Activator: path + '/Pad',
      TrashCanDroper: path + '/Trash Can',
      config: 'Configs/TrashDropIncidentConfig',
    } + hint('🗑️', 'A hobo is throwing trash about! Taser it on the pad', 'TrashCanDrop')], [
      s.object('Trash Can', [
        s.meshRenderer('models/towelBasket', tint=p.green),
        { type: 'RandomizedDroper', spawnObjects: { objects: [{ template: 'Templates/Incidents/Trash' }] } },
      ]),
      s.object('Stop', position=[-1.2, 0, 0]),
      taserPad('Pad', path + '/Pad', [
        s.call(path, 'Deactivate', 'TrashCanDropIncident'),
        s.call(path + '/Pad', 'SetActive', arg=false),
      ], [], [], ticks=40, position=[-1.2, 0, -2.2]) + { active: false },
    ], position=position),
}
