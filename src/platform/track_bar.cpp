/*
 * Wraps a QSlider and passes its signals on to three handlers; a position set by the program moves
 * the slider with those signals held back.
 */
#include "platform/track_bar.h"

#include "platform/fault_report.h"

#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

TTrackBar::TTrackBar(TWinControl* parent, int positions)
    : TControl(new QSlider(Qt::Horizontal, parent->ClientHandle()), parent), positions_(positions)
{
    auto* slider = static_cast<QSlider*>(Handle());
    slider->setRange(0, positions);
    // Whole division gives 0 below 100 positions, hence the floor of 1: 50 positions step by 1 and
    // page by 5.
    slider->setSingleStep(std::max(1, positions / 100));
    slider->setPageStep(std::max(1, positions / 10));
    slider->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(slider, &QSlider::valueChanged, [this] { InvokeHandler(OnChange, this); });
    QObject::connect(slider, &QSlider::sliderPressed, [this] { InvokeHandler(OnDragBegin, this); });
    QObject::connect(slider, &QSlider::sliderReleased, [this] { InvokeHandler(OnDragEnd, this); });
}

int TTrackBar::Position() const { return static_cast<QSlider*>(Handle())->value(); }

void TTrackBar::SetPosition(int position)
{
    const QSignalBlocker quiet(Handle());
    static_cast<QSlider*>(Handle())->setValue(position);
}
