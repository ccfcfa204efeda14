// A tip left in a room, worth 5: tagged for the tips collector, it pays itself when gathered.
{ object: (import 'lib/money.libsonnet').banknote('Tip', tags=['Tags/Money']) }
