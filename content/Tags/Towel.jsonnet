// A clean towel; analytics counts it as towels (item kind 0).
{ type: 'Tag', ItemType: 0 }
