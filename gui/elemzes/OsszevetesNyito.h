// How the Összevetés page is reached: F3 in the main window or in the Elemzés window opens
// the Elemzés window on it. The page becomes the window's second tab when the window is
// made, and follows the main window's N.
#pragma once

#include <QObject>
#include <QString>

class QAction;

namespace zorvanto {

class TElemzesAblak;
class TElemzesNyito;
class TOsszevetesLap;
class TFutasAblak;

class TOsszevetesNyito final : public QObject {
    Q_OBJECT
public:
    // munkasok: threads the comparison runs may use.
    TOsszevetesNyito(TFutasAblak& fo, TElemzesNyito& elemzes, int munkasok);

    // The Elemzés window on the Összevetés page; active unless aktival is false.
    void Megnyit(bool aktival = true);
    // The page, nullptr until the Elemzés window is made.
    TOsszevetesLap* Lap() const noexcept { return lap_; }
    QAction* Muvelet() const noexcept { return muvelet_; }

    // For the state report: one line per run of the comparison on show.
    QString JelentesSorok() const;

signals:
    // A comparison started or finished: what JelentesSorok says has changed.
    void Valtozott();

private:
    void LapotAd(TElemzesAblak& ablak);

    TFutasAblak& fo_;
    TElemzesNyito& elemzes_;
    int munkasok_;
    QAction* muvelet_;
    TOsszevetesLap* lap_ = nullptr;
    int index_ = -1;
};

}  // namespace zorvanto
