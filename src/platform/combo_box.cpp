/*
 * Wraps a Qt combo box, converting between its text and UTF-8.
 */
#include "platform/combo_box.h"

#include <QComboBox>
#include <QLineEdit>

TComboBox::TComboBox(TWinControl* parent, const std::vector<std::string>& choices, bool editable)
    : TControl(new QComboBox(parent->ClientHandle()), parent)
{
    auto* box = static_cast<QComboBox*>(Handle());
    box->setEditable(editable);
    box->setInsertPolicy(QComboBox::NoInsert);  // a typed text is read, not added to the choices
    box->setFocusPolicy(Qt::StrongFocus);
    for (const std::string& choice : choices)
        box->addItem(QString::fromStdString(choice));
}

std::string TComboBox::Text() const { return static_cast<QComboBox*>(Handle())->currentText().toStdString(); }

void TComboBox::SetText(const std::string& text)
{
    auto* box = static_cast<QComboBox*>(Handle());
    const int index = box->findText(QString::fromStdString(text));
    // An exact, case-sensitive match selects its choice, the first one among duplicates. Without a
    // match, a box that is not editable keeps its present choice, while an editable one shows the
    // text as typed.
    if (index >= 0)
        box->setCurrentIndex(index);
    if (box->isEditable())
        box->setEditText(QString::fromStdString(text));
}
