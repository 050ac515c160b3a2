#pragma once
/// The text fields of the site and page properties: what each stores, which flags it sets,
/// and the texts the project file cannot carry.

#include "site/program/userdialogs.h"
#include "workspace/project/openproject.h"

#include <string>

/// The ten fields of the two properties tabs.
enum class EPropertyField {
    SiteTitle,
    LayoutFile,
    TargetDirectory,
    SiteDescription,
    SiteKeywords,
    PageTitle,
    TextFile,
    PageDescription,
    PageKeywords,
    LoomProject,
};

/// The fields that hold a path: the layout, the target folder, the text file, the converter project.
inline constexpr EPropertyField kPathFields[] = {EPropertyField::LayoutFile, EPropertyField::TargetDirectory,
                                                 EPropertyField::TextFile, EPropertyField::LoomProject};

/// The text a single-line field can store: each line break (CR LF, CR or LF) and each tab
/// becomes one blank, as the project file holds a value on one line. Whether the file reads the
/// value back as it stands tells CheckValue (workspace/builders/namerule.h).
std::string StorableFieldText(const std::string& xText);

/// The text of xField from the site's or the selected page's record; empty without the record.
std::string FieldText(const COpenProject& xOpen, EPropertyField xField);

/// Stores the user's xText (made storable) in the record of xField, the site's or the selected
/// page's, as typed. The title fields rename their node. Every field marks the project; all but
/// the site's title, layout and target folder also mark their record for its preview. False,
/// and nothing changes, without the record or while a generation run is under way.
bool SetField(COpenProject& xOpen, EPropertyField xField, const std::string& xText,
              CUserDialogsAbs& xDialogs);

/// Ends the typing of the path field xField: a relative path in a project that has no folder yet
/// is made absolute, taken from the folder the field's chooser started in when the typing began
/// (chooserfolders.h), as a path chosen there is: relative, it would name a file in whatever
/// folder the program was started from, and Save as could not re-base it. A name typed over a
/// page's text file thus lies beside that file; one typed over the path the field's last typing
/// made (an undo of it among them) is taken from that typing's folder again. Done when the field's editing
/// ends and first in every command that reads the record, never at a keystroke, so that a path stays as typed
/// while it is edited. True when the path changed; it marks the project.
bool FinishPathField(COpenProject& xOpen, EPropertyField xField);
