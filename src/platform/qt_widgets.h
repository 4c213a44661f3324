#pragma once
// Qt widget classes behind our controls; only the windowing layer includes this.

#include "platform/control.h"

#include <QFrame>
#include <QLineEdit>
#include <QWidget>

class TForm;
class TEdit;
class TBitmap;

class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(TForm* form) : form_(form) {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TForm* form_;
};

class EditBox : public QLineEdit {
    Q_OBJECT
public:
    EditBox(TEdit* edit, QWidget* parent) : QLineEdit(parent), edit_(edit) {}

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    TEdit* edit_;
};

class ImageView : public QWidget {
    Q_OBJECT
public:
    ImageView(TBitmap* bitmap, QWidget* parent) : QWidget(parent), bitmap_(bitmap) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBitmap* bitmap_;
};

// Whether a focus change moves the focus between controls of one window (as
// opposed to the window losing activation), which is when OnExit runs.
bool MovesFocusWithinWindow(Qt::FocusReason reason);
