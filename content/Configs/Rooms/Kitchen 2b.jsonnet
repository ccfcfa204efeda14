// What the upgrade card of one room look shows, and the stars it grants.
(import 'lib/zones.libsonnet').variantData('Kitchen', '2b')
