#pragma once
/// The about box: the program's name and version, its maker, and what it does.

#include "ui/platform/textbindings.h"

#include <QDialog>

class QLabel;

/// The about box; the main window writes the version line before showing it.
class TLoomAbout : public QDialog {
    Q_OBJECT
public:
    explicit TLoomAbout(QWidget* xpParent = nullptr);
    /// The version line shown: "Quillmark: 1.1.2".
    static QString VersionLine();
    /// Writes xLine into the version label.
    void SetVersion(const QString& xLine);
    /// The version line the box shows.
    QString Version() const;

private:
    QLabel* l_Version;
    QLabel* l_Purpose;
    CTextBindings m_ResComponents;
};
