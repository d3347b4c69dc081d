// A window of its own folder, which no other window folder may include.
