#include "gui/elemzes/OsszevetesFuttato.h"

#include <QMetaObject>
#include <exception>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

#include "lecke/OsszevetesSzovegek.h"

namespace zorvanto {

TOsszevetesFuttato::TOsszevetesFuttato(int munkasok, QObject* szulo, Szamitas szamitas)
    : QObject(szulo), munkasok_(munkasok), szamitas_(std::move(szamitas)) {}

TOsszevetesFuttato::~TOsszevetesFuttato() {
    Megszakit();
}

bool TOsszevetesFuttato::Indit(int N) {
    Megszakit();
    n_ = N;
    eredmenyek_.clear();
    const unsigned generacio = ++generacio_;
    auto haladas = std::make_unique<TOsszevetesHaladas>();
    TOsszevetesHaladas* h = haladas.get();
    try {
        szal_ = std::thread([this, N, h, generacio] {
            // The thread's own boundary: an exception leaving it would end the program. The
            // runs build tables and allocate per worker, so memory may run out here.
            std::optional<std::vector<TKiertekeltFutas>> eredmeny;
            QString hiba;
            try {
                eredmeny = szamitas_(N, munkasok_, h);
            } catch (const std::bad_alloc&) {
                hiba = QString::fromStdString(SzamolasMemoriaHiany());
            } catch (const std::exception& e) {
                hiba = QString::fromStdString(SzamolasHiba(e.what()));
            }
            {
                const std::lock_guard<std::mutex> zar(keszZar_);
                keszek_.push_back({generacio, std::move(eredmeny), std::move(hiba)});
            }
            // Queued to this object: dropped by Qt if it is gone, which it cannot be before
            // this thread is joined.
            QMetaObject::invokeMethod(this, "Erkezett", Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        return false;
    }
    haladas_ = std::move(haladas);
    fut_ = true;
    return true;
}

void TOsszevetesFuttato::Erkezett() {
    TKesz kesz;
    {
        const std::lock_guard<std::mutex> zar(keszZar_);
        if (keszek_.empty()) return;
        kesz = std::move(keszek_.front());
        keszek_.pop_front();
    }
    if (kesz.generacio != generacio_) return;
    if (!kesz.hiba.isEmpty()) {
        fut_ = false;
        emit Hiba(kesz.hiba);
        return;
    }
    if (!kesz.eredmeny) return;
    eredmenyek_ = std::move(*kesz.eredmeny);
    fut_ = false;
    emit Kesz();
}

void TOsszevetesFuttato::Megszakit() {
    if (haladas_) haladas_->megszakit = true;
    if (szal_.joinable()) szal_.join();
    haladas_.reset();
    if (fut_) ++generacio_;  // its results, if already queued, are stale now
    fut_ = false;
}

double TOsszevetesFuttato::Haladas() const noexcept {
    if (!haladas_) return fut_ ? 0.0 : 1.0;
    const auto osszes = haladas_->osszes.load(std::memory_order_relaxed);
    if (osszes <= 0) return 0.0;
    // A bar's fraction: the rounding of a count to double would never show in it.
    return static_cast<double>(haladas_->kesz.load(std::memory_order_relaxed)) / static_cast<double>(osszes);
}

}  // namespace zorvanto
