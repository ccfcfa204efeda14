// The developer panel: five tabs down the right edge, each folding out a column of cheat buttons
// (special moves, currencies, incidents, time, tasks).
local s = import 'lib/scene.libsonnet';
local p = import 'lib/palette.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'DevTools';

local button(name, y, call) = s.object(name, [
  ui.place([1, 0], [300, 90], [-330, y], pivot=[1, 0]),
  ui.panel(p.ink, radius=24, outline=p.sun, outlineWidth=4),
  ui.button([call]),
], [s.object('Text', [ui.stretch(6), ui.label(name, size=34) + { autoSize: true }])]);

local call(op, arg=null) = s.call(root, op, component='DevToolsController', arg=arg);

local group(name, buttons) = s.object(name, [ui.stretch()], [
  button(b[0], 700 + 100 * i, b[1])
  for i in std.range(0, std.length(buttons) - 1)
  for b in [buttons[i]]
], active=false);

local tab(name, y, op) = s.object(name + ' Tab', [
  ui.place([1, 0], [140, 90], [-20, y], pivot=[1, 0]),
  ui.panel(p.teal, radius=24, outline=p.white, outlineWidth=4),
  ui.button([call(op)]),
], [s.object('Text', [ui.stretch(6), ui.label(name, size=32) + { autoSize: true }])]);

{
  object: s.object(root, [
    ui.stretch(),
    {
      type: 'DevToolsController',
      SpecialTools: [root + '/Special'],
      CurrenciesTools: [root + '/Currencies'],
      IncidentTools: [root + '/Incidents'],
      TimeTools: [root + '/Time'],
      TaskTools: [root + '/Tasks'],
    },
  ], [
    tab('Special', 700, 'SwitchSpecialTools'),
    tab('Money', 800, 'SwitchCurrenciesTools'),
    tab('Incid.', 900, 'SwitchIncidentTools'),
    tab('Time', 1000, 'TimeToolsTools'),
    tab('Tasks', 1100, 'TaskToolsActivate'),
    group('Special', [
      ['Ghost', call('GhostMode')], ['Flash', call('FlashMode', 2)], ['Mercury', call('MercuryMode')],
      ['Capacity +1', call('AddCapacity')], ['Make OP', call('MakeOP')], ['Buy next room', call('BuyNextRoom')],
      ['Next shelter', call('GoToNextFlopHouse')], ['Prev. shelter', call('GoToPreviousFlopHouse')],
    ]),
    group('Currencies', [
      ['Tycoon', call('MakeTycoon')], ['Money +100K', call('AddMoney')], ['Money 0', call('ResetMoney')],
      ['Gems +10', call('AddCurrency')], ['Gems 0', call('ResetCurrency')], ['Tokens +5', call('AddToken')],
      ['Tokens 0', call('ResetToken')], ['Stars +2', call('AddStars')],
    ]),
    group('Incidents', [
      ['Food fight', call('StartIncidentByName', 'FoodFight')], ['Fire', call('StartIncidentByName', 'Fire')],
      ['Pandemic', call('StartEventByName', 'Pandemic')], ['Emergency', call('StartEventByName', 'EmergencyRoom')],
    ]),
    group('Time', [
      ['Time x2', call('DoubleTimeScale')], ['Time /2', call('DivideTimeScale')], ['Time x1', call('ResetTimeScale')],
      ['Skip', call('Skip10m')], ['AFK off', call('OffAFK')], ['Videos free', call('OffRV', true)],
    ]),
    group('Tasks', [
      ['Unlock tasks', call('UnlockDailyTask')], ['New tasks', call('RegenerateDailyTask')],
      ['Unlock gifts', call('UnlockEndlessOffer')],
    ]),
  ]),
}
