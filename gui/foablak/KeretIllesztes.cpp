#include "gui/foablak/KeretIllesztes.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <cstdlib>

#include "gui/foablak/KeretHelye.h"

namespace zorvanto {

TKeretIllesztes::TKeretIllesztes(QWidget& ablak) : QObject(&ablak), ablak_(ablak) {
    ora_.setInterval(100);
    connect(&ora_, &QTimer::timeout, this, &TKeretIllesztes::Ido);
}

// Each time the window is shown its place is checked, and checked again until the window
// manager has put its frame around it: the frame's size is known only then, and the window
// manager says so in a property of the window (_NET_FRAME_EXTENTS), which moves nothing.
// Between those events it is looked at on a clock as well, since a window manager may place
// the frame after its last event to us.
void TKeretIllesztes::Esemeny(const QEvent& esemeny) {
    if (esemeny.type() == QEvent::Show) {
        aktiv_ = true;
        proba_ = 0;
        ora_.start();
    }
    if (esemeny.type() == QEvent::Hide) Vege();
    const bool ujHely = esemeny.type() == QEvent::Show || esemeny.type() == QEvent::Move ||
                        esemeny.type() == QEvent::WindowActivate;
    if (ujHely && aktiv_) Elhelyez();
}

void TKeretIllesztes::NativEsemeny(const QByteArray& tipus, const void* uzenet) {
    if (aktiv_ && tipus == "xcb_generic_event_t") {
        const auto* x = static_cast<const xcb_generic_event_t*>(uzenet);
        // Queued: Qt reads the new frame only after this.
        if ((x->response_type & ~0x80) == XCB_PROPERTY_NOTIFY)
            QMetaObject::invokeMethod(this, &TKeretIllesztes::Elhelyez, Qt::QueuedConnection);
    }
}

// The frame as the X server has it, in logical pixels: the window's outermost ancestor below
// the root. Qt's own frameGeometry() leaves out a frame whose size the window manager did not
// announce to it.
std::optional<QRect> TKeretIllesztes::XKeret() const {
    // Other platforms (offscreen among them) may offer the interface without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection() ||
        !ablak_.windowHandle())
        return std::nullopt;
    xcb_connection_t* kapcsolat = x11->connection();
    auto ablak = static_cast<xcb_window_t>(ablak_.winId());
    for (;;) {
        xcb_query_tree_reply_t* fa =
            xcb_query_tree_reply(kapcsolat, xcb_query_tree(kapcsolat, ablak), nullptr);
        if (!fa) return std::nullopt;
        const bool legfelso = fa->parent == fa->root || fa->parent == XCB_NONE;
        const xcb_window_t szulo = fa->parent;
        std::free(fa);
        if (legfelso) break;
        ablak = szulo;
    }
    xcb_get_geometry_reply_t* g =
        xcb_get_geometry_reply(kapcsolat, xcb_get_geometry(kapcsolat, ablak), nullptr);
    if (!g) return std::nullopt;
    const qreal arany = ablak_.windowHandle()->devicePixelRatio();
    const QRect keret(qFloor(g->x / arany), qFloor(g->y / arany),
                      qCeil((g->width + 2 * g->border_width) / arany),
                      qCeil((g->height + 2 * g->border_width) / arany));
    std::free(g);
    return keret;
}

void TKeretIllesztes::Elhelyez() {
    const QScreen* kepernyo = ablak_.screen();
    if (!aktiv_ || !kepernyo) return;
    const TKeretLepes lepes =
        KeretLepes(XKeret().value_or(ablak_.frameGeometry()), ablak_.size(), kepernyo->availableGeometry());
    switch (lepes.fajta) {
        case TKeretLepes::Fajta::Var:
            break;
        // Asked for as the frame's place, so the window manager puts its frame there. One
        // still busy mapping the window may put it back; the next look asks again.
        case TKeretLepes::Fajta::Mozgat:
            ablak_.windowHandle()->setFramePosition(lepes.hely);
            break;
        // From now on the place is the user's.
        case TKeretLepes::Fajta::Illeszt:
            Vege();
            break;
    }
}

// Ten seconds of looks at most, for a window manager that never frames the window or never
// lets it move.
void TKeretIllesztes::Ido() {
    if (++proba_ > 100) Vege();
    Elhelyez();
}

void TKeretIllesztes::Vege() {
    aktiv_ = false;
    ora_.stop();
}

}  // namespace zorvanto
