// Building blocks for interface templates: rectangles, panels, labels and buttons.
// Design space is 1080 by 1920 with its origin at the top-left and y growing downwards.
{
  // Stretches over the whole parent, inset by `inset` on every side.
  stretch(inset=0):: {
    type: 'RectTransform', anchorMin: [0, 0], anchorMax: [1, 1], pivot: [0.5, 0.5],
    anchoredPosition: [0, 0], sizeDelta: [-2 * inset, -2 * inset],
  },
  // A fixed size anchored at one point of the parent, moved by `position` from it.
  place(anchor, size, position=[0, 0], pivot=[0.5, 0.5]):: {
    type: 'RectTransform', anchorMin: anchor, anchorMax: anchor, pivot: pivot,
    anchoredPosition: position, sizeDelta: size,
  },
  // A flat rounded rectangle, optionally outlined.
  panel(colour, radius=0, outline=null, outlineWidth=0, catches=true):: {
    type: 'ImageView', colour: colour, cornerRadius: radius, raycastTarget: catches,
  } + (if outline != null then { outlineColour: outline, outlineWidth: outlineWidth } else {}),
  label(text, size=48, colour='#FFFFFF', outline=null, outlineWidth=0, wrap=false):: {
    type: 'Label', text: text, fontSize: size, colour: colour, wrap: wrap,
  } + (if outline != null then { outlineColour: outline, outlineWidth: outlineWidth } else {}),
  button(onClick):: { type: 'Button', onClick: onClick },
  // The click that every button of a canvas makes when a tap clicks it: give it to each canvas
  // that holds buttons.
  clickSound:: 'ui_tap',
}
