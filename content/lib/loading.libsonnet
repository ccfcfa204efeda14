// Loading screens: the bright boot screen with its progress bar, and the plain cover that
// hides a shelter change. Interface elements sit on a canvas of the design size (1080 x 1920).
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';

local rect(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], size=[0, 0], position=[0, 0]) = {
  type: 'RectTransform',
  anchorMin: anchorMin,
  anchorMax: anchorMax,
  sizeDelta: size,
  anchoredPosition: position,
};
local stretch(inset=0) = rect([0, 0], [1, 1], [-2 * inset, -2 * inset]);
local panel(colour, radius=0, outline=null) =
  { type: 'ImageView', colour: colour, cornerRadius: radius, raycastTarget: false }
  + (if outline != null then { outlineColour: outline, outlineWidth: 6 } else {});
local label(text, size, colour=p.ink) =
  { type: 'Label', text: text, fontSize: size, colour: colour, outlineColour: p.white, outlineWidth: 4 };

{
  rect:: rect,
  stretch:: stretch,

  // A progress bar that code fills; `path` is where the bar sits in what is being built.
  slider(name, path, position, size=[760, 72])::
    s.object(name, [
      rect(size=size, position=position),
      { type: 'Slider', interactable: false, fillRect: path + '/Fill Area/Fill' },
    ], [
      s.object('Background', [stretch(), panel(p.cream, 36, p.woodDark)]),
      s.object('Fill Area', [stretch(10)], [s.object('Fill', [rect([0, 0], [0, 1]), panel(p.coral, 26)])]),
    ]),

  // The boot screen: a warm full-screen backdrop, the game's name and a loading bar.
  bootCanvas(name='Loading Canvas', sliderName='Load Slider')::
    s.object(name, [{ type: 'Canvas', sortOrder: 0 }], [
      s.object('Backdrop', [stretch(), panel(p.sun)]),
      s.object('Title', [rect(size=[900, 220], position=[0, -260]), label('Shelter', 150)]),
      s.object('Hint', [rect(size=[900, 80], position=[0, 430]), label('Loading...', 54)]),
      self.slider(sliderName, name + '/' + sliderName, [0, 330]),
    ]),

  // The cover put up while the game moves between shelters; it removes itself once the next
  // shelter has loaded. Written as a template: { object: loading.overlay() }.
  overlay(name='LoadingUI')::
    s.object(name, [{ type: 'Canvas', sortOrder: 1000 }, { type: 'LoadingUI' }], [
      s.object('Cover', [stretch(), panel(p.sun) + { raycastTarget: true }]),
      s.object('Text', [rect(size=[900, 120]), label('Loading...', 72)]),
    ]),
}
