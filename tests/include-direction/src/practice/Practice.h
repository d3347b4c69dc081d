// The entry header through which other window folders reach the practice window.
