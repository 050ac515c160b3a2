#pragma once
/// The folders the file and folder choosers of the main window start in. All are absolute:
/// the data folder is resolved against the program's folder once, and stored paths against
/// the project folder, so the process's current folder never matters. A chooser always starts
/// in a folder that exists, so that it never takes a missing folder's name for a file name.

#include "workspace/project/openproject.h"

#include <string>

/// The data folder's "Websites": where project files are opened and saved.
std::string WebsitesFolder(const COpenProject& xOpen);
/// The data folder's "Layouts": where the layout chooser starts.
std::string LayoutsFolder(const COpenProject& xOpen);
/// The data folder's "Loomwright/HTML_Converter": where the converter-project chooser starts.
std::string ConverterProjectsFolder(const COpenProject& xOpen);
/// The three above: xSub below the data folder when that folder exists; else the open
/// project's folder; else the home folder.
std::string DataSubFolder(const COpenProject& xOpen, const std::string& xSub);

/// Where the text-file chooser starts: the folder, with its trailing separator, of the text
/// file of the selected page or of the nearest page before it in tree order whose text file
/// lies in a folder that exists (a relative name on a site never saved lies nowhere yet);
/// without such a page, the "Websites" folder.
std::string TextFileFolder(const COpenProject& xOpen);

/// Where the target-folder chooser starts: the site's target folder made absolute against
/// the project folder; without one, the data folder.
std::string TargetChooserFolder(const COpenProject& xOpen);
