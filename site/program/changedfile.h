#pragma once
/// A save over a file that changed on disk since the program read or wrote it asks first. The
/// writer decides (CReplacementFile, told the file its caller knows) and writes nothing over
/// another file; the user is asked here. A Yes saves again over the file found there then, so that
/// a further change meanwhile is caught once more.

#include "site/program/userdialogs.h"
#include "support/files/replace.h"
#include "support/files/stamp.h"

#include <functional>
#include <optional>
#include <string>

/// The file a save may replace, and what the save found.
struct RKnownFile {
    /// The file last read or written there (none: no file); after a save, the file written.
    std::optional<RFileStamp> Stamp;
    /// The save found another file there and wrote nothing.
    bool Changed = false;
    /// The save failed, but changed the file all the same, writing it in place: Stamp is the file
    /// as it left it, put back or torn.
    bool Touched = false;
};

/// The replacement of xPath over the file xKnown names; over whatever is there without xKnown. The
/// file there is kept as its backup where xBackupName names one.
CReplacementFile ReplacementOver(const std::string& xPath, const RKnownFile* xKnown,
                                 TBackupName xBackupName = nullptr);

/// After a Commit of xFile: rKnown, when given, names the file written, or the file a failed write
/// changed all the same (Touched).
void TakeWritten(const CReplacementFile& xFile, RKnownFile* rKnown);

/// True when xFile refused another file than the one rKnown names (EFileStep::Changed); rKnown's
/// Changed is then set. No failure to report: the one who saves asks (SaveOverChanges).
bool RefusedAsChanged(const CReplacementFile& xFile, RKnownFile* rKnown);

/// Saves xPath by xSave over the file rStamp, as last read or written. xSave(known) writes over
/// known.Stamp only: false with known.Changed set and nothing told where another file is there,
/// false after telling the user for any other failure, true with known.Stamp the file written.
/// Each file found changed asks txtChangedOnDisk with the path, No the default: Yes saves again over
/// the file there now, No gives up. True when saved, rStamp then the file written; else rStamp stays
/// as it was, so that the next save asks again, unless the save changed the file itself before it
/// failed (known.Touched): then rStamp is the file as it left it, which is no change on disk to ask about.
bool SaveOverChanges(CUserDialogsAbs& xDialogs, const std::string& xPath, std::optional<RFileStamp>& rStamp,
                     const std::function<bool(RKnownFile&)>& xSave);
