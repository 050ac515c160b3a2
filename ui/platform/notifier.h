#pragma once
/// Notices without an answer (the engine library could not be loaded), in a simple message box.

#include "engine/Notifier.h"

#include <QPointer>
#include <QWidget>

/// CNotifierAbs with a message box captioned "Quillmark" over xpParent.
class CQtNotifier : public CNotifierAbs {
public:
    explicit CQtNotifier(QWidget* xpParent) : m_pParent(xpParent) {}
    void ShowNotice(const std::string& xText) override;

private:
    QPointer<QWidget> m_pParent;
};
