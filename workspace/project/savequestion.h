#pragma once
/// The question before the open project is given up: when the window closes, and before New
/// and Open.

#include "site/generation/editortexts.h"
#include "site/program/userdialogs.h"
#include "workspace/project/openproject.h"

/// True when the project may be given up. Refused while a generation run is under way (it
/// walks the project). Both editors are asked first about their unsaved text, the layout
/// editor then the text editor, whatever the project holds (QuerySaveEditors); then, while the
/// project has unsaved changes, txtSaveWebSite with Yes, No and Cancel: Yes saves (a save that
/// did not happen refuses), No gives the changes up, Cancel refuses. Nothing is dropped here: a
/// text answered No stays in its editor until the caller goes on and empties the editors, so a
/// refusal keeps every text as it was, and a Yes given before it stays saved. A Yes whose save
/// waited for its file let events run: text typed into an editor meanwhile is asked about again
/// before the project may be given up.
bool QuerySaveWebSite(COpenProject& xOpen, CUserDialogsAbs& xDialogs, CEditorTextsAbs& xEditors);
