// What the purchase sequence hands to the pads it sets up.
{
  type: 'BuyControllerConfig',
  starsByPurchase: 2,
  moneyJumpDuration: 0.3,
  buyingHelperOpenId: 10,
}
