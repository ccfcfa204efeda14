// Where the money bag shows up: a second after it is placed, at least 7 m from the player.
{ type: 'MoveToClosestPointBehindConfig', postponeShowTime: 1, distanceToShow: 7 }
