// Pads the player fills by standing on them: a round disc on the floor whose colour rises while
// the player stands on it. Once full it runs `onFilled` with the player and empties again.
// With a `key` its count is kept in the shelter's file; list the pad's path in the shelter's
// save controller so the count is saved when the player leaves and loaded when they return.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';

{
  // `path` is the pad's object path in the scene, by which its own wiring names it.
  // It fills in `ticks` steps, one per `tickSeconds` of standing on it.
  fillPad(name, path, onFilled, ticks=30, tickSeconds=0.05, key=null, icon='models/chevron', iconYaw=0,
          fillColour=p.green, position=null, rotation=null, children=[])::
    s.object(
      name,
      [
        { type: 'ProgressActivator', MaxCapacity: ticks, AutoReset: true, interact: { activate: onFilled } },
        s.boxCollider([2.2, 2, 2.2], [0, 1, 0], trigger=true),
        {
          type: 'OnTriggerStayActivator',
          StayActivateTimeDelay: tickSeconds,
          CheckTags: [{
            tags: ['Tags/Player'],
            OnActivate: [s.call(path, 'Add', component='ProgressActivator', carried=true)],
          }],
        },
        { type: 'MaterialProgressBar', activator: path, sliderSprite: path + '/Disc' },
        // Shows the pad to the player on request, and comes back to them.
        { type: 'CameraManagerHelper' },
      ] + (if key != null then [{ type: 'Save_LoadPrgressActivator', Key: key, SaveCurrentCapacity: true }] else []),
      [
        s.object('Rim', [s.meshRenderer('models/padRim', castShadows=false)]),
        s.object('Disc', [
          s.meshRenderer('models/pad', castShadows=false) + { fill: 0, fillColour: fillColour },
        ]),
        s.object('Icon', [s.meshRenderer(icon, castShadows=false)], position=[0, 0.09, 0],
                 rotation=[0, iconYaw, 0]),
      ] + children,
      position=position,
      rotation=rotation,
    ),
}
