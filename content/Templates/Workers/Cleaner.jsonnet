// A hired worker of the Cleaner kind; scenes place it with workers.hire.
local workers = import 'lib/workers.libsonnet';

{ object: workers.template('Cleaner') }
