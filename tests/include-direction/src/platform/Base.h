// A header of the window runtime, below every window folder.
