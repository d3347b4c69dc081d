// The lowest folder.
