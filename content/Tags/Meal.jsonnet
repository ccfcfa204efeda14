// A meal from the kitchen's stove; analytics has no kind of its own for it.
{ type: 'Tag' }
