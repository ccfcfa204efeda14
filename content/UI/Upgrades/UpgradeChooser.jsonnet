// The shelter's room upgrade chooser: one per shelter, on the shelter's own screen.
local chooser = import 'UI/Upgrades/chooser.libsonnet';
local s = import 'lib/scene.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'UpgradeChooser';

{
  object: s.object(root, [
    ui.stretch(),
    chooser.manager(root),
  ], [
    chooser.panel(root),
  ]),
}
