// The Qt adapters of the dialogs, the desktop shell and the screen metrics, over the program's window.
#pragma once

// Makes the Qt adapters the real ones: a program calls it once at its start, before any dialog.
void InstallQtAdapters();
