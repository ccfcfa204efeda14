// A hired worker of the Stagehand kind; scenes place it with workers.hire.
local workers = import 'lib/workers.libsonnet';

{ object: workers.template('Stagehand') }
