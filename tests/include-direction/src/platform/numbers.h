// Numbers and texts, no widget.
