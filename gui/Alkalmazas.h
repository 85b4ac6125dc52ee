// The application object: an error escaping an event handler is shown in a message box and
// the event loop carries on, instead of Qt's undefined behaviour for exceptions in handlers.
// Qt's own texts (the edit box's context menu, the message box's buttons) are Hungarian, from
// Qt's translation as Debian installs it.
#pragma once

#include <QApplication>
#include <QTranslator>

namespace zorvanto {

class TAlkalmazas final : public QApplication {
    Q_OBJECT
public:
    TAlkalmazas(int& argc, char** argv);

    bool notify(QObject* cel, QEvent* esemeny) override;

private:
    QTranslator qtForditas_;
};

// Watches Qt's messages while the application object is being made. Qt cannot go on without
// a display and says so in English before it aborts; that becomes one Hungarian line on
// stderr and exit status 2. Whatever else Qt said meanwhile is passed on at Kesz().
class TKijelzoFigyelo {
public:
    TKijelzoFigyelo();
    ~TKijelzoFigyelo();
    TKijelzoFigyelo(const TKijelzoFigyelo&) = delete;
    TKijelzoFigyelo& operator=(const TKijelzoFigyelo&) = delete;

    // The application object exists: Qt's messages go their usual way again.
    void Kesz();
};

}  // namespace zorvanto
