// The daily tasks: a set of up to five goals worth 15 tokens together, drawn again every day.
// Scaling kinds grow their goal with the reward the draw gives them; static kinds are one-off
// actions. The first three are open from the start; the others are opened by the shelter.
local scaling(id, title, base, step, eligible=true) = {
  id: id, title: title, isStatic: false, baseTarget: base, targetIncrement: step, isEligible: eligible,
};
local static(id, title, reward, eligible=false) = {
  id: id, title: title, isStatic: true, reward: reward, isEligible: eligible,
};

{
  type: 'TaskConfigData',
  maxDailyCoins: 15,
  maxTasks: 5,
  maxTaskReward: 5,
  resetTime: 1440,
  taskHardCurrencyRewardAmount: 3,
  tasks: [
    scaling('earn_money', 'Earn {X} money', 200, 150),
    scaling('spend_money', 'Spend {X} money', 150, 100),
    scaling('room_upgrade', 'Buy {X} upgrades', 1, 1),
    static('spend_diamonds', 'Spend gems once', 2, eligible=true),
    scaling('resolve_incidents', 'Resolve {X} incidents', 1, 1, eligible=false),
    static('pandemic_participation', 'Take part in a pandemic', 2),
    static('pandemic_win', 'Finish a pandemic', 3),
    static('emergency_participation', 'Take part in an emergency', 2),
    static('emergency_win', 'Finish an emergency', 3),
  ],
}
