// Gives the support library a source of its own for the shared precompiled header.
