// The cards of the corner panel, built from the shared interface blocks.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';
{
  // A small card: an icon in a round badge and a text beside it, "Time".
  cornerCard(name, icon, colour, text='00:00', components=[])::
    s.object(name, [
      ui.place([0, 0], [320, 110], [0, 0], pivot=[0, 0]),
      ui.panel(p.wall, radius=40, outline=p.ink, outlineWidth=5, catches=false),
    ] + components, [
      s.object('Badge', [
        ui.place([0, 0.5], [92, 92], [58, 0]),
        ui.panel(colour, radius=46, outline=p.ink, outlineWidth=4, catches=false),
      ], [
        s.object('Icon', [ui.stretch(), ui.label(icon, size=56)]),
      ]),
      s.object('Time', [
        // Stretched, with 112 px left for the badge and 12 px on the other side.
        { type: 'RectTransform', anchorMin: [0, 0], anchorMax: [1, 1], pivot: [0.5, 0.5], anchoredPosition: [50, 0], sizeDelta: [-124, -16] },
        ui.label(text, size=52, colour=p.ink) + { autoSize: true },
      ]),
    ]),

  // A corner timer: a card whose view hides it until a countdown shows it, and writes the
  // countdown into "Time".
  timerCard(name, icon, colour)::
    self.cornerCard(name, icon, colour, components=[{ type: 'UI_CornerTimer', timerText: name + '/Time' }]),
}
