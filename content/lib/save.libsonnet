// Savers and the shelter's save controller. Keys must be unique within a shelter's file.
{
  // Lists savers by object path; `onLoadSaves` runs after the listed savers have loaded.
  // Scene wiring (or the savers' own load flags) must call its Load: nothing else does.
  saveLoadController(savers, onLoadSaves=[])::
    { type: 'Save_LoadController', save_LoadScripts: savers, OnLoadSaves: onLoadSaves },

  // Remembers that something happened and replays `onLoad` when the shelter is loaded again.
  // Its save marks it done whether or not it fired: pass saveInManager=false when the
  // controller must not mark it early.
  saveLoadActivator(key, onLoad=[], saveInManager=true, loadInStart=false)::
    { type: 'Save_LoadActivator', Key: key, OnLoad: onLoad, SaveInManager: saveInManager, LoadInStart: loadInStart },

  // Forgets the given preferences when its DeleteSavedValues is called.
  deleteKeys(keys):: { type: 'Save_Load_DeleteKeys', keys: keys },
}
