// Building blocks for interface templates: rectangles, panels, labels and buttons in design
// pixels (1080x1920, origin top-left, y down). Anchors (0, 0) are the parent's top-left corner.
local s = import 'lib/scene.libsonnet';
{
  rect(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], size=[100, 100], position=[0, 0], pivot=[0.5, 0.5])::
    { type: 'RectTransform', anchorMin: anchorMin, anchorMax: anchorMax, sizeDelta: size, anchoredPosition: position, pivot: pivot },
  stretch():: self.rect([0, 0], [1, 1], [0, 0]),
  image(colour, radius=0, outline=null, outlineWidth=0, raycast=true)::
    { type: 'ImageView', colour: colour, cornerRadius: radius, raycastTarget: raycast }
    + (if outline != null then { outlineColour: outline, outlineWidth: outlineWidth } else {}),
  label(text, size=48, colour='#FFFFFF', outline=null, outlineWidth=0)::
    { type: 'Label', text: text, fontSize: size, colour: colour, raycastTarget: false, horizontal: 'centre', vertical: 'centre', autoSize: true }
    + (if outline != null then { outlineColour: outline, outlineWidth: outlineWidth } else {}),
  // A rounded button with a centred caption.
  button(name, caption, rect, colour, textColour='#FFFFFF', outline='#3B2A20')::
    s.object(name, [rect, self.image(colour, 36, outline, 6), { type: 'Button' }], [
      s.object('Caption', [self.stretch(), self.label(caption, 64, textColour, outline, 5)]),
    ]),
  // A small card of the corner panel: an icon in a round badge and a countdown text beside it.
  // The corner-timer view goes on the root and shows its time in "Time".
  cornerCard(name, icon, colour, text='00:00', components=[])::
    s.object(name, [self.rect([0, 0], [0, 0], [320, 110], [0, 0], [0, 0]), self.image('#FBF3E4', 40, '#3B2A20', 5)] + components, [
      s.object('Badge', [self.rect([0, 0.5], [0, 0.5], [92, 92], [58, 0]), self.image(colour, 46, '#3B2A20', 4)], [
        s.object('Icon', [self.stretch(), self.label(icon, 58)]),
      ]),
      s.object('Time', [self.rect([0, 0], [1, 1], [-124, -16], [56, 0]), self.label(text, 56, '#3B2A20')]),
    ]),
}
