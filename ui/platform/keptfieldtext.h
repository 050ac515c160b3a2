#pragma once
/// A single-line field whose every change is stored at once shows what was stored, which is not
/// always what was typed: a refused character is left out, a line break made a blank, a typed
/// path made absolute.

class QLineEdit;
class QString;

/// Shows xKept in xEdit unless it shows it already, without signalling an edit and keeping
/// whether it was edited; the cursor stays as far from the end as it was, so that typing goes
/// on where it was. The change is one step of the field's undo: Ctrl+Z gives back what was
/// typed.
void ShowKeptText(QLineEdit& xEdit, const QString& xKept);
