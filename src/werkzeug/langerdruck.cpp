// SPDX-License-Identifier: GPL-3.0-or-later
#include "langerdruck.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputDevice>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

namespace {

// A press from a finger: Qt synthesizes the mouse events of a touch that
// no widget took, and keeps the touch screen as their device.
bool VomFinger(const QMouseEvent* ereignis) {
    const QInputDevice* geraet = ereignis->device();
    return ereignis->source() != Qt::MouseEventNotSynthesized ||
           (geraet && geraet->type() == QInputDevice::DeviceType::TouchScreen);
}

// Watches one widget as an event filter and is also its child, so it is destroyed together with
// that widget.
class TLangerDruck : public QObject {
public:
    explicit TLangerDruck(QWidget* empfaenger) : QObject(empfaenger), empfaenger_(empfaenger) {
        zeitgeber_.setSingleShot(true);
        connect(&zeitgeber_, &QTimer::timeout, this, &TLangerDruck::Oeffnen);
        empfaenger->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt != empfaenger_)
            return QObject::eventFilter(objekt, ereignis);
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress: {
            const auto* maus = static_cast<QMouseEvent*>(ereignis);
            // A press of another button, or one from a real mouse, cancels a countdown that is
            // still running.
            if (maus->button() == Qt::LeftButton && VomFinger(maus)) {
                lokal_ = maus->position().toPoint();
                global_ = maus->globalPosition().toPoint();
                zeitgeber_.start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
            } else {
                zeitgeber_.stop();
            }
            break;
        }
        case QEvent::MouseMove:
            // The distance is measured from the press, not from the last move, and as the sum of
            // both axes: with a drag distance of 10, a finger 6 right and 4 down of its start ends
            // the wait.
            if (zeitgeber_.isActive() &&
                (static_cast<QMouseEvent*>(ereignis)->globalPosition().toPoint() - global_)
                        .manhattanLength() >= QApplication::startDragDistance())
                zeitgeber_.stop();
            break;
        // Qt reports the second press of a double tap as a double click, so holding that second
        // tap starts no countdown.
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Hide:
        case QEvent::FocusOut:
            zeitgeber_.stop();
            break;
        default:
            break;
        }
        // The base filter returns false, so the widget still receives each event watched here.
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    // The menu as a right click at the finger would ask for it: the
    // control's own, or the one its program gives it.
    void Oeffnen() {
        // The widget may have been hidden or disabled while the time ran.
        if (!empfaenger_ || !empfaenger_->isVisible() || !empfaenger_->isEnabled())
            return;
        // The local position is in the coordinates of the watched widget, which must therefore
        // also be the receiver.
        QContextMenuEvent menue(QContextMenuEvent::Other, lokal_, global_);
        QCoreApplication::sendEvent(empfaenger_, &menue);
    }

    QPointer<QWidget> empfaenger_;
    QTimer zeitgeber_;
    QPoint lokal_;
    QPoint global_;
};

} // namespace

void LangerDruckOeffnetMenue(QWidget* control) {
    auto* flaeche = qobject_cast<QAbstractScrollArea*>(control);
    // Not a leak: the watched widget owns the filter. Each call adds another one, so call this
    // once per control.
    new TLangerDruck(flaeche ? flaeche->viewport() : control);
}
