// A header of the guide folder itself.
