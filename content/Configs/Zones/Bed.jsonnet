// A night's sleep on a cot, made quicker for the game; the bed wants making after every second sleeper.
{ type: 'EventPointConfig', TimeOfUse: 8, AnimationTime: 0.6, PointCloseType: 'After_N_Uses', UsesToClose: 2 }
