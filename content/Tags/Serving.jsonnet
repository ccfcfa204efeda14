// Worn by a cook while at work: the counter's serving spots fill for it.
{ type: 'Tag' }
