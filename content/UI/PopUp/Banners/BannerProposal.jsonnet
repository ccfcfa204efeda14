// The run-long offer banner: the shelters' banner managers show their offers on it.
local banner = import 'UI/PopUp/Banners/banner.libsonnet';
local s = import 'lib/scene.libsonnet';
local ui = import 'UI/ui.libsonnet';

local root = 'BannerProposal';

{
  object: s.object(root, [
    ui.stretch(),
    banner.references(root) + {
      type: 'BannerController',
      AppearAnimation: root + '/Card',
    },
  ], [banner.card(root)]),
}
