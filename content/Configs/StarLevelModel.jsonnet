// The star level: the points each level needs, counted from level 1 on the bar, which shows
// the points of the current level against its goal.
{
  type: 'StarLevelModel',
  startFrom1: true,
  displayType: 'currentLevelXP',
  levels: [5, 8, 12, 16, 20, 25, 30, 40, 50, 60, 75, 90, 110, 130, 150],
}
