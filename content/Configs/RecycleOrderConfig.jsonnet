// Truck orders: one box colour at 40, a tutorial truck of 5 boxes (200), and waits that grow
// by ten minutes with every completed order.
{
  type: 'RecycleOrderConfig',
  trashTypePrices: [40],
  BoxesInTutorial: 5,
  MinimumTruckArrivalTime: 20,
  ArrivalTimeBetweenOrders: 600,
  ArrivalTimeIncrement: 600,
  MoneyBagCoefficient: 1.6,
}
