#pragma once
/// Catches the documents the program hands to the desktop's program for them, so that tests
/// see what would open without starting a browser.

#include <QObject>
#include <QStringList>
#include <QUrl>

/// While it lives, every local file the program opens lands in m_Paths instead.
class COpenedDocuments : public QObject {
    Q_OBJECT
public:
    COpenedDocuments();
    ~COpenedDocuments() override;

    QStringList m_Paths; ///< the local paths, in the order they were opened
public slots:
    void Open(const QUrl& xUrl);
};
