// The recycler's belts run all the time, a third of their ribbed pattern a second.
{ type: 'ConveyorConfig', ConveyorActive: true, speed: 0.33 }
