// The comparison of one N (lecke/OsszevetesKiertekeles.h) off the window's thread: started
// anew for each N, cancelled when a newer N comes or the page closes, its results handed back
// through the event loop. Whoever shows them polls Haladas() while they run.
#pragma once

#include <QObject>
#include <memory>
#include <thread>
#include <vector>

#include "lecke/OsszevetesKiertekeles.h"

namespace zorvanto {

class TOsszevetesFuttato final : public QObject {
    Q_OBJECT
public:
    // munkasok: threads the runs may use, the one of this object among them.
    explicit TOsszevetesFuttato(int munkasok, QObject* szulo = nullptr);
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

private:
    int munkasok_;
    int n_ = 0;
    bool fut_ = false;
    unsigned generacio_ = 0;  // results of a superseded start are dropped
    std::unique_ptr<TOsszevetesHaladas> haladas_;
    std::thread szal_;
    std::vector<TKiertekeltFutas> eredmenyek_;
};

}  // namespace zorvanto
