// Bots of the shelter: the hobo template, the exit they leave by, and the scene pieces that
// keep hobos about until the shelter has rooms for them.
local s = import 'lib/scene.libsonnet';

{
  // A hobo: a person unlike the player (its look drawn at random), walking on the navigation
  // mesh through its walking layer, animated by its speed. `leaving` sends it to the exit as
  // soon as it appears. With `tags` it is one of the crowd that trouble can reach: it carries
  // those tags and a body that its walk moves and that walks through everything, so that a
  // smell or a piece of thrown trash notices it and stuns it.
  hobo(name='Hobo', leaving=false, drunk=false, tags=[])::
    s.object(name, [
      { type: 'NavAgent', speed: 2.2, radius: 0.35, stoppingDistance: 0.15 },
      { type: 'CharacterBody', role: 'Visitor' },
      { type: 'Animator', controller: 'animation/controllers/bot' },
      { type: 'BotNavigation', config: 'Configs/HoboSpeedConfig', useSpeedMultiplier: true, goToExit: leaving },
      { type: 'BotMoveAnimation', AnimationBody: '.', DrunkWalk: drunk },
    ] + (if tags == [] then [] else [
           { type: 'Tags', _tags: tags },
           { type: 'Rigidbody', isKinematic: true, useGravity: false },
           s.capsuleCollider(0.35, 1.7, [0, 0.85, 0], trigger=true),
         ])),

  // The tag of every hobo of the crowd.
  crowd:: ['Tags/Hobo'],

  // A hobo that walks the shelter's zones in turn (a spawner hands it the route), is served in
  // each that can take it, and leaves by the exit after the last. It has a hand for the one
  // item a zone's shelf hands it on the way in (a towel for the showers).
  visitor(name='Visitor', tags=$.crowd)::
    $.hobo(name, tags=tags) + {
      components+: [
        { type: 'EventActor' },
        {
          type: 'Carry',
          maxCapacity: 1,
          defaultMaxCapacity: 1,
          Handler: name + '/Hand',
          animator: name,
          GetJumpTween: { duration: 0.3, jumpPower: 0.9, ease: 'OutQuad' },
          DropJumpTween: { duration: 0.35, jumpPower: 1.0, ease: 'OutQuad' },
        },
      ],
      children+: [s.object('Hand', [{ type: 'ConnectController' }], position=[0, 1.0, 0.45])],
    },

  // Every `seconds`, while some open zone can take one, a hobo comes in at `position` and is
  // handed the route of the zones listed by the `zones` object's manager.
  arrivals(position, seconds, zones='Zones', name='Visitor Arrivals')::
    s.object(name, [
      {
        type: 'OptimizedBotSpawner',
        spawnPoint: name,
        spawnObjects: { objects: [{ template: 'Templates/Visitor', probability: 1, isUnlocked: true }] },
        setBotEvents: name,
      },
      { type: 'SetBotEvents', eventManager: zones },
      {
        type: 'RepetebleActivator',
        UpdateType: 'Frame',
        activateDelay: seconds,
        Interact: { activate: [s.call(name, 'Activate', 'OptimizedBotSpawner')] },
      },
    ], position=position),

  // The shelter's one exit for bots.
  exit(position):: s.object('Bot Exit', [{ type: 'ExitPoint' }], position=position),

  // A hobo that walks round `route` (a list of positions), pausing at each point.
  wanderer(name, route)::
    local routeName = name + ' Route';
    [
      s.instance('Templates/Hobo', name=name, position=route[0], components=[
        {
          type: 'BotWanderScript',
          points: [routeName + '/' + i for i in std.range(0, std.length(route) - 1)],
        },
        { type: 'Interact', ActivateAtStart: true, Events: [s.call(name, 'StartWander', 'BotWanderScript')] },
      ]),
      s.object(routeName, [], [
        s.object(std.toString(i), position=route[i])
        for i in std.range(0, std.length(route) - 1)
      ]),
    ],

  // Every `seconds` a hobo comes in at `position` and heads straight for the exit.
  passersBy(position, seconds)::
    s.object('Hobo Arrivals', [
      { type: 'OneObjectSpawner', spawnObject: 'Templates/HoboLeaving' },
      {
        type: 'RepetebleActivator',
        UpdateType: 'Frame',
        activateDelay: seconds,
        Interact: { activate: [s.call('Hobo Arrivals', 'Activate', 'OneObjectSpawner')] },
      },
    ], position=position),
}
