// The ribs of a rubber conveyor band: dark and lighter bands in turn, so that its run shows.
{ type: 'StripedTexture', colours: ['#2E2E33', '#5A5A66'], bands: 8, bandPixels: 8 }
