// A shower: a wash of some seconds; the tray wants scrubbing after every fourth.
{ type: 'EventPointConfig', TimeOfUse: 6, AnimationTime: 0.6, PointCloseType: 'After_N_Uses', UsesToClose: 4 }
