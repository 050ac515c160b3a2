/*
 * Shows each notice as an information box over the parent while that parent still exists.
 */
#include "ui/platform/notifier.h"

#include "site/program/programtexts.h"
#include "ui/platform/encoding.h"

#include <QMessageBox>

void CQtNotifier::ShowNotice(const std::string& xText) {
    QMessageBox::information(m_pParent, kProductName, FromCp1252(xText));
}
