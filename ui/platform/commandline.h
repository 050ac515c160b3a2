#pragma once
/// The project named on the command line.

#include <QString>
#include <QStringList>

/// The arguments (without the program's name) joined with blanks, one pair of enclosing quotes
/// removed, when that names an existing file; else empty. Joining keeps a path with blanks that a
/// launcher passed unquoted.
QString ProjectFromArguments(const QStringList& xArguments);
