// The banknote of money stacks and rooms: worth 5, and not a tip, so only its stack pays it.
{ object: (import 'lib/money.libsonnet').banknote() }
