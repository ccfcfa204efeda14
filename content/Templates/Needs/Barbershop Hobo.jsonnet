// The hobo with a need who is shaggy: it wants a haircut in the barbershop.
local specialHobos = import 'lib/special_hobos.libsonnet';

{ object: specialHobos.hobo('Barbershop Hobo', '💈', '#D9534F') }
