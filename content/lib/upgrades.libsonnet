// Upgradable rooms. A room that can be upgraded stands, inactive until bought, under an anchor
// that holds its upgrade levels; each level offers three variants (two ordinary, one premium),
// each a complete room template described by a variant asset:
//
//   // content/Configs/Rooms/Kitchen 2a.jsonnet
//   upgrades.variant(2, 'Templates/Rooms/Kitchen 2a', stars=3, money=2, image='🍳')
//
//   upgrades.anchor('Kitchen Upgrades', room, [upgrades.level('Configs/Rooms/Kitchen 2a',
//     'Configs/Rooms/Kitchen 2b', 'Configs/Rooms/Kitchen 2p')], key='KitchenRoom', position=[4, 0, 2])
//
// puts the anchor (with its saver) and the room in the scene; list `saverPath(anchor)` in the
// shelter's save controller. `pad(...)` is an upgrade pad that opens the chooser for the anchor
// once it is paid (and again when restored as bought, which recovers a paid but unchosen
// upgrade). The shelter's screen needs the chooser (`UI/Upgrades/UpgradeChooser`). A variant's
// `image` is the glyph its card shows. The first shelter's rooms and their looks are built by
// `zones.upgradable` and `zones.looks`.
local s = import 'lib/scene.libsonnet';
local pads = import 'lib/buy_pads.libsonnet';

{
  // A variant asset: its room template, the level shown on the cards, the stars it grants and
  // the money figure its card shows; adaptive variants are shifted by `slide` (x, z) and told
  // their door and camera sides ('left', 'right', 'up', 'down').
  variant(level, prefab, stars=0, money=0, image='', additionImage='', adaptive=false, slide=[0, 0],
          door='right', camera='up'):: {
    type: 'RoomData',
    Level: level,
    Prefab: prefab,
    Image: image,
    AdditionImage: additionImage,
    StarsValue: stars,
    MoneyValue: money,
    IsAdaptive: adaptive,
    Slide: slide,
    DoorLocation: door,
    CameraRotation: camera,
  },

  // One upgrade level: the paths of its three variant assets, and calls made when each is taken.
  level(first, second, premium, onFirst=[], onSecond=[], onPremium=[]):: {
    Variant1: first,
    Variant2: second,
    VariantPremium: premium,
    OnUpgrade1: onFirst,
    OnUpgrade2: onSecond,
    OnUpgradePremium: onPremium,
  },

  // The anchor with the room in service (`room`, an object built under it) and its levels.
  // `zone` is the path of the room's need-service zone (taken from the room when null).
  // `onLevels` holds one list of calls per level, made when that level is applied.
  anchor(name, room, levels, key, position=[0, 0, 0], yaw=0, zone=null, cameraPoint=[0, 9, -7],
         onLevels=[]):: s.object(name, [
    {
      type: 'RoomUpgradeController',
      upgrades: levels,
      CurentRoomGameobject: name + '/' + room.name,
      CameraPoint: name + '/Camera Point',
      onUpgrades: onLevels,
    } + (if zone != null then { event: zone } else {}),
    { type: 'RoomUpgradeData', Key: key },
  ], [
    s.object('Camera Point', [], position=cameraPoint, rotation=[50, 0, 0]),
    room,
  ], position=position, rotation=[0, yaw, 0]),

  saverPath(anchorName):: anchorName,

  // An upgrade pad for the anchor's level-2 (`level` 2) or level-3 (`level` 3) upgrade.
  pad(name, anchorName, price, position, level=2, chooser='Shelter UI/UpgradeChooser', yaw=0)::
    pads.buyPad(name, price, position, '⬆️', extraActions=[
      s.call(chooser, 'DetectUpgrade' + level, 'UIUpgradeManager', arg={ object: anchorName }),
    ], yaw=yaw),
}
