// The practice yard's bedroom pays nothing: it is there to burn.
{ type: 'RoomIncomeConfig' }
