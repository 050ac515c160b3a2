#include "ui/viewer/viewer.h"

#include "site/program/programtexts.h"

#include <QPushButton>
#include <QStringDecoder>
#include <QToolBar>
#include <QVBoxLayout>

CViewer::CViewer(QWidget* xParent) : QDialog(xParent) {
    setObjectName("frm_Viewer");
    setWindowTitle("HTML Viewer");
    setModal(true);
    auto* tools = new QToolBar(this);
    m_Close = new QPushButton(tools);
    m_Close->setObjectName("btn_Close");
    tools->addWidget(m_Close);
    connect(m_Close, &QPushButton::clicked, this, &QDialog::accept);
    m_View = new CQuickLookView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(m_View, 1);
}

void CViewer::Show(const std::string& xHtml, const std::string& xBaseFolder) {
    m_Close->setText(QStringDecoder("windows-1252").decode(QByteArrayView(ProgramText(100))));
    m_View->ShowHtml(xHtml, xBaseFolder);
    showMaximized();
}
