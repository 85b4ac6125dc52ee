// The application object: an error escaping an event handler is shown in a message box and
// the event loop carries on, instead of Qt's undefined behaviour for exceptions in handlers.
#pragma once

#include <QApplication>

namespace zorvanto {

class TAlkalmazas final : public QApplication {
    Q_OBJECT
public:
    TAlkalmazas(int& argc, char** argv);

    bool notify(QObject* cel, QEvent* esemeny) override;
};

}  // namespace zorvanto
