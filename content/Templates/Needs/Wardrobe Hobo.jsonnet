// The hobo with a need who is in rags: it wants clean clothes from the wardrobe.
local specialHobos = import 'lib/special_hobos.libsonnet';

{ object: specialHobos.hobo('Wardrobe Hobo', '👕', '#7A6FD0') }
