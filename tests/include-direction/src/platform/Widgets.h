// The window runtime: controls and events.
