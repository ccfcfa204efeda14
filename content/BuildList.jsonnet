{ type: 'BuildList', scenes: ['Demo'] }
