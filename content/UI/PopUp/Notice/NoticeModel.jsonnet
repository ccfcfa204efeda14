// A sample notice that stops the game while it is open.
{
  type: 'NoticePopupModel',
  title: 'Welcome!',
  message: 'Build rooms, help your guests and watch your shelter grow.',
  pauseTime: true,
  priority: 'High',
}
