// The hint reward popup counts down for three seconds before it pays the base reward; a
// watched video pays five times a soft reward and twice a gem reward.
{
  type: 'HintRewardConfig',
  waitTime: 3,
  anchorMultiplier: 1,
  softCurrencyMultiplayer: 5,
  hardCurrencyMultiplayer: 2,
}
