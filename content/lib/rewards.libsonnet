// A shelter's reward values: the manager that works them out from the purchase sequence.
local s = import 'lib/scene.libsonnet';
{
  manager(config='Configs/Rewards/RewardManagerConfig')::
    s.object('Reward Manager', [{ type: 'RewardManager', config: config }]),
}
