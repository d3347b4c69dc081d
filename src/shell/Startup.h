#pragma once

namespace shell {

// The program's entry: prepares the state, the application object with its
// menu bar and the first window, then runs the event loop until the program
// quits. Returns the exit code.
int Main(int argc, char* argv[]);

}  // namespace shell
