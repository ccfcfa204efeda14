{ object: (import 'lib/loading.libsonnet').overlay() }
