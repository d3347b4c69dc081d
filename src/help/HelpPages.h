#pragma once
// The pages of worked examples and the program's help window, as other
// windows open them.
namespace help {

// Shows page 1 to 8 of the worked examples.
void showPage(int page);
// Shows the program's help window.
void showProgramHelp();

}  // namespace help
