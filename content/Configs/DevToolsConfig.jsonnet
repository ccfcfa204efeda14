// The developer tools' switch: off in the shipped game. Set it to true to get the panel of
// cheat buttons at the next start.
{ type: 'DevToolsConfig', IsDevToolsEnabled: false }
