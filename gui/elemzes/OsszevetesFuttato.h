// The comparison of one N (lecke/OsszevetesKiertekeles.h) off the window's thread: started
// anew for each N, cancelled when a newer N comes or the page closes, its results handed back
// through the event loop. Whoever shows them polls Haladas() while they run. A run that
// throws (out of memory, say) ends as Hiba with a message to show, never as the end of the
// program.
#pragma once

#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "lecke/OsszevetesKiertekeles.h"

namespace zorvanto {

class TOsszevetesFuttato final : public QObject {
    Q_OBJECT
public:
    // The computation run for each N: OsszevetesKiertekel, unless a test gives another.
    using Szamitas =
        std::function<std::optional<std::vector<TKiertekeltFutas>>(int N, int munkasok, TOsszevetesHaladas*)>;

    // munkasok: threads the runs may use, the one of this object among them.
    explicit TOsszevetesFuttato(int munkasok, QObject* szulo = nullptr,
                                Szamitas szamitas = OsszevetesKiertekel);
    ~TOsszevetesFuttato() override;

    // Starts the runs for N, ending any still going. False when no thread could be started
    // for them (nothing runs then).
    bool Indit(int N);
    // Ends the runs under way, if any, and waits for their thread: a few milliseconds.
    void Megszakit();

    bool Fut() const noexcept { return fut_; }
    // The N of the runs going, or of the last results.
    int N() const noexcept { return n_; }
    // The share of the work done, 0..1, while they run.
    double Haladas() const noexcept;
    // The results for N() with their tests, once Kesz() has come.
    const std::vector<TKiertekeltFutas>& Eredmenyek() const noexcept { return eredmenyek_; }

signals:
    void Kesz();
    // The runs for N() ended with an exception; the message says so in plain words.
    void Hiba(const QString& uzenet);

private slots:
    // A run's outcome has been queued: the oldest one is taken and shown unless stale.
    void Erkezett();

private:
    // The outcome travels under our own lock, the event only says that it is there: Qt's
    // queue hands its events over by atomics ThreadSanitizer cannot see into, our mutex it
    // sees, so the hand-over stays checked.
    struct TKesz {
        unsigned generacio = 0;
        std::optional<std::vector<TKiertekeltFutas>> eredmeny;
        QString hiba;
    };

    int munkasok_;
    Szamitas szamitas_;
    int n_ = 0;
    bool fut_ = false;
    unsigned generacio_ = 0;  // results of a superseded start are dropped
    std::unique_ptr<TOsszevetesHaladas> haladas_;
    std::thread szal_;
    std::vector<TKiertekeltFutas> eredmenyek_;
    std::mutex keszZar_;
    std::deque<TKesz> keszek_;  // one per run ended, oldest first, until the window's thread takes it
};

}  // namespace zorvanto
