// A meal at a kitchen table: a few seconds of eating, and the table wants wiping after every fourth.
{ type: 'EventPointConfig', TimeOfUse: 5, AnimationTime: 0.6, PointCloseType: 'After_N_Uses', UsesToClose: 4 }
