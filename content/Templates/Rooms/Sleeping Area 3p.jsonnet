// A room of the first shelter in one of its upgrade looks.
(import 'lib/zones.libsonnet').variantTemplate('Sleeping Area', '3p')
