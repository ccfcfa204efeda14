// A bag of rubbish for the recycler; analytics counts it as raw resource (item kind 1).
{ type: 'Tag', ItemType: 1 }
