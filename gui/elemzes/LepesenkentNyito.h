// How the Lépésenként page is reached: F4 in the main window or in the Elemzés window opens
// the Elemzés window on it. The page becomes the window's third tab when the window is made;
// its "Összevetés" button opens that page at the page's N, and "Miért ez a cella?" in the
// context menu of the Elemzés page's table explains the main window's run here.
#pragma once

#include <QObject>
#include <QString>

class QAction;

namespace zorvanto {

class TElemzesAblak;
class TElemzesNyito;
class TLepesenkentLap;
class TOsszevetesNyito;
class TFutasAblak;

class TLepesenkentNyito final : public QObject {
    Q_OBJECT
public:
    TLepesenkentNyito(TFutasAblak& fo, TElemzesNyito& elemzes, TOsszevetesNyito& osszevetes);

    // The Elemzés window on the Lépésenként page; active unless aktival is false.
    void Megnyit(bool aktival = true);
    // The page, nullptr until the Elemzés window is made.
    TLepesenkentLap* Lap() const noexcept { return lap_; }
    QAction* Muvelet() const noexcept { return muvelet_; }

    // For the state report: the page's lines, once the window is made.
    QString JelentesSorok() const;

signals:
    // What JelentesSorok says has changed.
    void Valtozott();

private:
    void LapotAd(TElemzesAblak& ablak);

    TFutasAblak& fo_;
    TElemzesNyito& elemzes_;
    TOsszevetesNyito& osszevetes_;
    QAction* muvelet_;
    TLepesenkentLap* lap_ = nullptr;
    int index_ = -1;
};

}  // namespace zorvanto
