// The hobo with a need who is hungry: it wants a meal in the kitchen.
local specialHobos = import 'lib/special_hobos.libsonnet';

{ object: specialHobos.hobo('Kitchen Hobo', '🍲', '#F07C5A') }
