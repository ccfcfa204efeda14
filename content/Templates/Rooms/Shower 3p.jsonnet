// A room of the first shelter in one of its upgrade looks.
(import 'lib/zones.libsonnet').variantTemplate('Shower', '3p')
