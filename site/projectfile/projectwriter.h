#pragma once
/// Saving a project into its project file: the header line, the site section, the five
/// table sections and the pages in tree order, every line ended by CR LF.

#include "site/model/projectstate.h"
#include "site/program/changedfile.h"
#include "site/program/userdialogs.h"

#include <ostream>
#include <string>

/// Writes the whole project file into xOut. The project must have a site.
void WriteProject(const CProjectState& xProject, std::ostream& xOut);

/// Saves the project into xPath: the text goes to a new file beside it, which replaces the
/// previous file only when it is complete on disk; the previous file then becomes the backup
/// (BackupFileName, beside the file a link names). When no backup can be made, the user is asked
/// whether to save anyway (txtBackupFailed) while the save holds nothing of the file, so that a
/// save from elsewhere is not kept waiting by the question; a Yes saves again, without a backup,
/// over the file the save may replace only; when the
/// previous file cannot take the backup name once the new one is in place, the user is told
/// (txtBackupNotKept, the backup's path, the system's reason), and the older backup stays. True when
/// the file was written; then the project counts as saved. False, with the change flags, the
/// project file and its backup left as they were, for a project without a site, a declined
/// save, or a file that could not be written (reported with the failed step, the path and the
/// system's reason). Given rKnown, only over the file it names: another there is left as it is,
/// with its backup, untold and before the backup is asked about, with rKnown's Changed set; after
/// the write, or a failed one that changed the file all the same, rKnown names the file there
/// (TakeWritten). Copies that interrupted saves left beside the file are named once
/// (TellLeftCopies) whenever a write was tried.
bool WriteWebSite(CProjectState& xProject, CUserDialogsAbs& xDialogs, const std::string& xPath,
                  RKnownFile* rKnown = nullptr);
