{ type: 'BuildList', scenes: ['LoadApp', 'FlopHouse1', 'FlopHouse2'] }
