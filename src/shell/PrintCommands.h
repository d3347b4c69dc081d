#pragma once
// The File menu's page setup: a new page setup of the platform, its dialog,
// and, when the pupil confirms, its setup text kept in Module1::PageSetup for
// both reports.
namespace shell {

void choosePageSetup();

}  // namespace shell
