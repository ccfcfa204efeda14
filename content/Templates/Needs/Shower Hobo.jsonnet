// The hobo with a need who is dirty: it wants a wash in the showers.
local specialHobos = import 'lib/special_hobos.libsonnet';

{ object: specialHobos.hobo('Shower Hobo', '🚿', '#3FA7A0') }
