#pragma once
// The three tutorial pages, as other windows open them.
namespace tutorial {

// The first page, which "Teach Me" opens.
void showFirstPage();
// The last page, which "Back" on the first page of worked examples opens.
void showLastPage();

}  // namespace tutorial
