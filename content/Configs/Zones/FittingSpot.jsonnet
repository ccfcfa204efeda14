// Trying on clothes at a rack; the rack wants tidying after every fourth.
{ type: 'EventPointConfig', TimeOfUse: 4, AnimationTime: 0.6, PointCloseType: 'After_N_Uses', UsesToClose: 4 }
