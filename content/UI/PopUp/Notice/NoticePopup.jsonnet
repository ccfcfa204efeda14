// A notice window: the screen dims behind a rounded panel with a title, a line of text and a
// round close button in its corner. Shown through the runtime UI with a NoticePopupModel.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'Notice Popup';

{
  object: s.object(root, [
    ui.stretch(),
    { type: 'CanvasGroup' },
    // The dimmed backdrop catches taps, so nothing behind the notice reacts while it is open.
    ui.panel('#3B2A2099'),
    {
      type: 'NoticePopupController',
      titleLabel: root + '/Panel/Title',
      messageLabel: root + '/Panel/Message',
      panel: root + '/Panel',
    },
  ], [
    s.object('Panel', [
      ui.place([0.5, 0.5], [880, 640]),
      ui.panel(p.cream, radius=56, outline=p.wallTrim, outlineWidth=8),
    ], [
      s.object('Title', [
        ui.place([0.5, 0], [760, 120], [0, 110]),
        ui.label('Notice', size=76, outline=p.ink, outlineWidth=5),
      ]),
      s.object('Message', [
        ui.place([0.5, 0.5], [760, 300], [0, 50]),
        ui.label('', size=52, colour=p.ink, wrap=true),
      ]),
      s.object('Close', [
        ui.place([1, 0], [128, 128], [-84, 84]),
        ui.panel(p.coral, radius=64, outline=p.white, outlineWidth=6),
        ui.button([s.call(root, 'Close', component='NoticePopupController')]),
      ], [
        s.object('Cross', [ui.stretch(), ui.label('X', size=64, outline=p.ink, outlineWidth=4)]),
      ]),
    ]),
  ]),
}
