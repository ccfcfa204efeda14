// A haircut in the barber's chair; hair is swept up after every fourth.
{ type: 'EventPointConfig', TimeOfUse: 6, AnimationTime: 0.6, PointCloseType: 'After_N_Uses', UsesToClose: 4 }
