// Carrying items: the player's carry (hand point, saved capacity, load bar) and a towel run,
// a laundry table that stacks fresh towels by itself and a basket at the showers that takes
// them from the player.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local playerOnly = ['Tags/Player'];

// A trigger volume on the floor that fires `calls` for the player standing in it, every
// `every` seconds.
// `more` are further components of the zone; `also` are tags of others that it serves as
// well. A tinted mark on the floor shows where to stand.
local stayZone(name, size, calls, every, colour, more=[], also=[]) = s.object(name, [
  s.boxCollider([size[0], 2, size[1]], [0, 1, 0], trigger=true),
  {
    type: 'OnTriggerStayActivator',
    StayActivateTimeDelay: every,
    CheckTags: [{ tags: tags, OnActivate: calls } for tags in [playerOnly] + [[t] for t in also]],
  },
] + more, [
  s.object('Mark', [s.meshRenderer('models/floorMark', tint=colour, castShadows=false)], scale=[size[0] - 0.3, 1, size[1] - 0.3]),
]);

local sign(text, colour) = s.object('Sign', [{
  type: 'WorldText',
  text: text,
  fontSize: 36,
  colour: p.white,
  plateColour: colour,
  offset: [0, 1.5, 0],
}]);

{
  // A floor zone that calls `calls` for the player standing in it, and a sign over a place.
  stayZone:: stayZone,
  sign:: sign,

  // What the player's object adds: the carry with its saver and the load bar.
  playerComponents:: [
    {
      type: 'Carry',
      maxCapacity: 4,
      defaultMaxCapacity: 4,
      Handler: 'Player/Holder',
      animator: 'Player',
      isAnalyticsEnabled: true,
      GetJumpTween: { duration: 0.3, jumpPower: 0.9, ease: 'OutQuad' },
      DropJumpTween: { duration: 0.35, jumpPower: 1.0, ease: 'OutQuad' },
      // A rising blip for each item taken into the arms, a falling one for each handed over.
      Get: [s.call('Player/Holder', 'PlayOneShot', component='AudioSource', arg='pickup')],
      Drop: [s.call('Player/Holder', 'PlayOneShot', component='AudioSource', arg='drop')],
    },
    { type: 'Carry_Save_Load', LoadInAwake: true },
    {
      type: 'CarryIndicator',
      Slider: 'Carry HUD/Load/Bar',
      Text: 'Carry HUD/Load/Count',
      Show: [s.call('Carry HUD/Load', 'SetActive', arg=true)],
      Hide: [s.call('Carry HUD/Load', 'SetActive', arg=false)],
    },
  ],
  // The hand point in front of the chest: carried items become its children, and what the
  // player hands over (banknotes into a pad) starts from it.
  playerChildren:: [
    s.object('Holder', [{ type: 'ConnectController' }, { type: 'AudioSource', volume: 0.5 }], position=[0, 1.1, 0.6]),
  ],

  // The load bar: a small panel over the middle of the screen, where the camera keeps the
  // player, shown while the load changes.
  hud():: s.object('Carry HUD', [{ type: 'Canvas', sortOrder: 5 }, ui.stretch()], [
    s.object('Load', [ui.place([0.5, 0.5], [260, 64], [0, -250]), ui.panel('#FFFFFFE6', 32, p.teal, 5, false)], [
      s.object('Bar', [
        ui.place([0, 0.5], [150, 24], [22, 0], [0, 0.5]),
        { type: 'Slider', interactable: false, fillRect: 'Carry HUD/Load/Bar/Fill Area/Fill' },
      ], [
        s.object('Background', [ui.stretch(), ui.panel(p.cream, 12, null, 0, false)]),
        s.object('Fill Area', [ui.stretch(3)], [
          s.object('Fill', [{ type: 'RectTransform', anchorMin: [0, 0], anchorMax: [0, 1], sizeDelta: [0, 0] }, ui.panel(p.teal, 9, null, 0, false)]),
        ]),
      ]),
      s.object('Count', [ui.place([1, 0.5], [84, 60], [-14, 0], [1, 0.5]), ui.label('0/4', 40, p.ink)]),
    ], active=false),
  ], layer='UI'),

  // The towel run: fresh towels pile up on the laundry table at `shelfAt`, one every
  // `every` seconds up to eight; the player picks them up there and drops them into the
  // basket at `basketAt`. Workers wearing one of `helpers` (tags) pick towels up there too.
  towelRun(shelfAt=[-4.5, 0, 9.5], basketAt=[0.5, 0, 9.8], every=2, helpers=[]):: [
    s.object('Laundry Table', [
      s.meshRenderer('models/towelShelf'),
      s.boxCollider([1.5, 0.6, 0.9], [0, 0.3, 0]),
      { type: 'NavObstacle' },
    ], [
      s.object('Towels', [
        { type: 'ConnectController' },
        { type: 'OneObjectSpawner', spawnObject: 'Items/Towel', spawnPoint: 'Laundry Table/Towels/Spawn' },
        {
          type: 'SpawnAndStack',
          Size: { x: 2, y: 4, z: 1 },
          Offset: [0.6, 0.13, 0.5],
          Area: 'Laundry',
          AddJump: { duration: 0.35, jumpPower: 0.6, ease: 'OutQuad' },
          RemoveTween: { duration: 0.3, jumpPower: 0.9, ease: 'OutQuad' },
        },
        { type: 'SpawnAndStack_Saver', Key: 'LaundryTowels', LoadInAwake: true },
        {
          type: 'RepetebleActivator',
          UpdateType: 'Frame',
          activateDelay: every,
          Interact: { activate: [s.call('Laundry Table/Towels', 'Add', component='SpawnAndStack')] },
        },
      ], [s.object('Spawn', position=[0, 1.2, 0.8])], position=[0, 0.55, 0]),
      stayZone('Pick Zone', [2.6, 2.4],
               [s.call('Laundry Table/Towels', 'GiveToCarry', component='SpawnAndStack', carried=true)], 0.15, p.floorShower,
               also=helpers),
      sign('Towels', p.teal),
    ], position=shelfAt),
    s.object('Towel Basket', [
      s.meshRenderer('models/towelBasket'),
      s.boxCollider([1, 0.6, 1], [0, 0.3, 0]),
      { type: 'NavObstacle' },
      {
        type: 'TrashCan',
        EndPosition: 'Towel Basket/Inside',
        Area: 'Shower',
        Filter: true,
        Tags: ['Tags/Towel'],
        DestroyDelay: 0.4,
      },
    ], [
      s.object('Inside', position=[0, 0.45, 0]),
      // Leaving the basket ends a drop-off run, which the carry reports.
      stayZone('Drop Zone', [2.4, 2.4], [s.call('Towel Basket', 'AddFromCarry', component='TrashCan', carried=true)], 0.2,
               p.floorBarber, [{
        type: 'OnEnter_ExitActivator',
        ExitTags: [{ tags: playerOnly, OnActivate: [s.call('Towel Basket', 'StopCollecting', component='TrashCan')] }],
      }]),
      sign('Showers', p.coral),
    ], position=basketAt),
    // Writes the table's towels when the player leaves the shelter, pauses or quits.
    s.object('Carry Saves', [{ type: 'Save_LoadController', save_LoadScripts: ['Laundry Table/Towels'] }]),
  ],
}
