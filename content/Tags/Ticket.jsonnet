// A concert ticket for the stage.
{ type: 'Tag' }
