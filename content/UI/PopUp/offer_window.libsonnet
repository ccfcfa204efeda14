// The window of one special offer: a rounded panel with the offer's title and big icon, what it
// grants line by line (the money and gem amounts filled in by the offer itself), its countdown,
// an optional discount badge, Take (the game takes no real payment) and a cross to leave.
//
//   offerWindow.window('NoAdsPack', 'No ads', '🚫', ['No more ads between rounds'],
//                      { rewards: [...] }, gems=true, timer=7200)
//
// `offer` holds the offer's own fields (rewards, one-time flag, blockers, main icon); `timer` is
// the length of its countdown in seconds, or null for an offer without one.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

{
  window(id, title, icon, lines, offer, money=false, gems=false, timer=null, discount=null, colour=p.sun)::
    local root = 'Offer_Window_' + id;
    local panel = root + '/Panel';
    // The amount labels come first, then the fixed lines, then the countdown.
    local rows = (if money then ['Money'] else []) + (if gems then ['Gems'] else [])
                 + ['Line ' + i for i in std.range(1, std.length(lines))];
    local rowAt(i) = 520 + 110 * i;
    local texts = { ['Line ' + (i + 1)]: lines[i] for i in std.range(0, std.length(lines) - 1) };
    {
      object: s.object(root, [
        ui.stretch(),
        {
          type: 'SpecialOfferController',
          offerName: id,
          offerId: id,
          isDiscounted: discount != null,
          objectsToShowOnDiscount: if discount != null then [panel + '/Discount'] else [],
          isTimerUsed: timer != null,
          timerTime: if timer != null then timer else 600,
          mainRewardScreenIcon: { Sprite: icon, Scale: [1, 1], Description: title },
          moneyPrefix: '💵 ',
          gemPrefix: '💎 ',
          buyButton: panel + '/Take',
          exitButton: panel + '/Close',
          timerText: panel + '/Timer',
        } + (if money then { moneyText: panel + '/Money' } else {})
        + (if gems then { gemText: panel + '/Gems' } else {})
        + offer,
      ], [
        s.object('Backdrop', [ui.stretch(), ui.panel('#3B2A2099')]),
        s.object('Panel', [
          ui.place([0.5, 0.5], [920, 1180]),
          ui.panel(p.cream, radius=60, outline=colour, outlineWidth=10),
        ], [
          s.object('Title', [ui.place([0.5, 0], [740, 120], [0, 100]), ui.label(title, size=80, outline=p.ink, outlineWidth=6) + { autoSize: true }]),
          s.object('Icon', [ui.place([0.5, 0], [300, 260], [0, 320]), ui.label(icon, size=190)]),
        ] + [
          s.object(rows[i], [
            ui.place([0.5, 0], [780, 100], [0, rowAt(i)]),
            ui.label(if std.objectHas(texts, rows[i]) then texts[rows[i]] else '', size=if std.objectHas(texts, rows[i]) then 56 else 70, colour=p.ink) + { autoSize: true },
          ])
          for i in std.range(0, std.length(rows) - 1)
        ] + [
          s.object('Timer', [ui.place([0.5, 0], [600, 70], [0, rowAt(std.length(rows))]), ui.label(if timer != null then '⏱' else '', size=46, colour=p.wallTrim)]),
          s.object('Discount', [
            ui.place([0, 0], [220, 110], [160, 250]),
            ui.panel(p.coral, radius=30, outline=p.white, outlineWidth=5, catches=false),
          ], [s.object('Text', [ui.stretch(), ui.label(if discount != null then discount else '', size=56, outline=p.ink, outlineWidth=5)])], active=false),
          s.object('Take', [
            ui.place([0.5, 1], [440, 150], [0, -120]),
            ui.panel(p.green, radius=50, outline=p.white, outlineWidth=7),
            ui.button([]),
          ], [s.object('Text', [ui.stretch(10), ui.label('Take', size=68, outline=p.ink, outlineWidth=6)])]),
          s.object('Close', [
            ui.place([1, 0], [128, 128], [-70, 70]),
            ui.panel(p.coral, radius=64, outline=p.white, outlineWidth=6),
            ui.button([]),
          ], [s.object('Cross', [ui.stretch(), ui.label('X', size=64, outline=p.ink, outlineWidth=4)])]),
        ]),
      ]),
    },
}
