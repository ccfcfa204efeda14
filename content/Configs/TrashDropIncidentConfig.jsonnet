// The trash can's pace and reach, and the fill of its taser pad.
{
  type: 'TrashDropIncidentConfig',
  activatorCapacity: 40,
  dropDelay: 2.5,
  trashSmellRadius: 4,
  trashDropRadius: 3,
  currencyType: 'hard',
  reward: 1,
}
