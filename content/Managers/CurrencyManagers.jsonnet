// The run's three currency managers on one object, made once at start-up and kept across
// shelter changes: soft money, gems and tokens. The balances show in the currency bar.
local s = import 'lib/scene.libsonnet';

{
  object: s.object('CurrencyManagers', [
    { type: 'MoneyManager' },
    { type: 'CurrencyManager' },
    { type: 'TokenManager' },
  ]),
}
