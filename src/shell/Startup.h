#pragma once

namespace shell {

// The program's entry: prepares the state, the application object with its
// menu bar and the first window, then runs the event loop until the program
// quits. Returns the exit code.
int Main(int argc, char* argv[]);

// Everything of the start-up but the event loop, on the QApplication that
// already exists: the program's look and fonts, the application object, the
// one menu bar with its commands bound, and the practice window. The
// application object and the menu bar are made once; the practice window is
// found or made, so a test can run this again after closing every window.
void StartUp();

// What follows the event loop: windows still waiting to be deleted and the
// menu bar are dropped.
void ShutDown();

}  // namespace shell
