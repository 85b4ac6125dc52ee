// How the Elemzés window is reached from the main window: F2 anywhere in it, and "Elemzés" in
// the grid's context menu (beside "Másolás"). The window is made on first use, placed beside
// the main window, and follows its run through FutasAllapot() and FutasValtozott(). Closing
// it only hides it; the main window never waits for it.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QAction;

namespace zorvanto {

class TElemzesAblak;
class TFutasAblak;

class TElemzesNyito final : public QObject {
    Q_OBJECT
public:
    explicit TElemzesNyito(TFutasAblak& fo);
    ~TElemzesNyito() override;

    void Megnyit(int lap = 0, bool aktival = true);
    // The window, made now if it does not exist yet.
    TElemzesAblak& Ablak();
    bool Nyitva() const;
    QAction* Muvelet() const noexcept { return muvelet_; }

    // For the state report: where the window lies and how its table's numbers fit their cells,
    // while it is open.
    QString JelentesSorok() const;

signals:
    // The window has just been made, before it is first shown: further pages add themselves.
    void AblakKeszult(TElemzesAblak& ablak);

private:
    void Elhelyez();

    TFutasAblak& fo_;
    QAction* muvelet_;
    std::unique_ptr<TElemzesAblak> ablak_;
};

}  // namespace zorvanto
