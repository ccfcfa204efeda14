// A hired worker of the Sorter kind; scenes place it with workers.hire.
local workers = import 'lib/workers.libsonnet';

{ object: workers.template('Sorter') }
