// A rule that measures with a font it never includes: the precompiled header
// brings it in.
int pointSize() { return QFont().pointSize(); }
