#pragma once
// What widget tests need to act on the panel as a user does.

#include "platform/controls.h"
#include "platform/spin_edit.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

// The Qt line edit behind an edit of the panel.
inline QLineEdit* LineOf(TEdit* edit) { return static_cast<QLineEdit*>(edit->Handle()); }

// Where a user clicks the up (SC_SpinBoxUp) or down (SC_SpinBoxDown) button of a spin edit.
inline QPoint SpinButtonCentre(TSpinEdit* spin, QStyle::SubControl button)
{
    auto* box = static_cast<QAbstractSpinBox*>(spin->Handle());
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_All;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = box->hasFrame();
    return box->style()->subControlRect(QStyle::CC_SpinBox, &option, button, box).center();
}
