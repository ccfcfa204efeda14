// The currency bar across the top of the screen: soft money on the left, gems on the right and,
// once player progression is unlocked, tokens beside the gems. Each pill shows its balance in
// "Text_Value", opens the shop at its page when tapped, and pops the amount of every add just
// below itself. A coin sounds for every soft-money add.
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = '--CURRENCIES--';

// A pill with the currency's icon in a round badge, its balance beside it and the popping
// amount under it.
local pill(name, icon, badge, currency, anchor, size, position, pivot, active=null, iconComponents=[]) =
  s.object(name, [
    ui.place(anchor, size, position, pivot=pivot),
    ui.panel(p.wall, radius=55, outline=p.ink, outlineWidth=5),
    ui.button([]),
  ], [
    s.object('Badge', [
      ui.place([0, 0.5], [96, 96], [56, 0]),
      ui.panel(badge, radius=48, outline=p.ink, outlineWidth=4, catches=false),
    ], [
      s.object('Icon', [ui.stretch(), ui.label(icon, size=58)] + iconComponents),
    ]),
    s.object('Text_Value', [
      { type: 'RectTransform', anchorMin: [0, 0], anchorMax: [1, 1], pivot: [0.5, 0.5], anchoredPosition: [40, 0], sizeDelta: [-130, -14] },
      ui.label('0', size=60, colour=p.white, outline=p.ink, outlineWidth=6) + { autoSize: true },
    ]),
    s.object('AddFX', [
      ui.place([0.5, 1], [size[0], 80], [0, 50]),
      ui.label('', size=56, colour=p.sun, outline=p.ink, outlineWidth=6),
      {
        type: 'AddMoneyUIFX',
        CurrencyType: currency,
        TextBeforeValue: '+',
        textBox: root + '/' + name + '/AddFX',
        MaxScaleVaitDelay: 0.8,
        OnTween: { Scale: [1, 1, 1], duration: 4, ease: 'OutBack' },
        OffTween: { Scale: [0, 0, 0], duration: 4, ease: 'InBack' },
      },
    ], scale=[0, 0, 0]),
  ], active=active);

{
  object: s.object(root, [
    ui.stretch(),
    {
      type: 'CurrenciesUIController',
      moneyButton: root + '/Money',
      gemButton: root + '/Gem',
      tokens: root + '/Token',
      tokensButton: root + '/Token',
    },
    { type: 'AudioSource', clip: 'coin', volume: 0.6 },
    { type: 'CollectSfxController' },
  ], [
    pill('Money', '💵', p.green, 'soft', [0, 0], [360, 110], [28, 36], [0, 0],
         iconComponents=[{ type: 'ChangeableCurrency', moneyType: 'TopPanel' }]),
    pill('Gem', '💎', p.sky, 'hard', [1, 0], [290, 110], [-28, 36], [1, 0]),
    pill('Token', '🪙', p.sun, 'token', [1, 0], [290, 110], [-338, 36], [1, 0], active=false),
  ]),
}
