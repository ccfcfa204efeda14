// The recycler's belts run all the time, one texture length a second.
{ type: 'ConveyorConfig', ConveyorActive: true, speed: 1 }
