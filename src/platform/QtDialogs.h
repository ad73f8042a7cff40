// The Qt adapters of the dialogs, the desktop shell and the screen metrics, over the program's window.
#pragma once

#include "platform/Dialogs.h"

class QFileDialog;

// Makes the Qt adapters the real ones: a program calls it once at its start, before any dialog.
void InstallQtAdapters();
// The real adapter's file dialog for a request: its title, folder, proposed name and filter; a save
// dialog asks no overwrite question (the game asks its own). Sized within the game's window so that
// its columns show whole.
void SetUpFileDialog(QFileDialog& d, const TFileDialogRequest& req, bool save);
