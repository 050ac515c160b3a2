#include "ui/platform/taborder.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLayout>
#include <vector>

void SetTabOrder(std::initializer_list<QWidget*> xWidgets) {
    std::vector<QWidget*> order;
    for (QWidget* widget : xWidgets) {
        auto* box = qobject_cast<QDialogButtonBox*>(widget);
        if (!box) {
            order.push_back(widget);
            continue;
        }
        // The box lays its buttons out in the platform's order, not in the order they were added.
        for (int item = 0; item < box->layout()->count(); ++item)
            if (auto* button = qobject_cast<QAbstractButton*>(box->layout()->itemAt(item)->widget()))
                order.push_back(button);
    }
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
