#include "gui/elemzes/OsszevetesFuttato.h"

#include <QMetaObject>
#include <optional>
#include <system_error>
#include <utility>

namespace zorvanto {

TOsszevetesFuttato::TOsszevetesFuttato(int munkasok, QObject* szulo) : QObject(szulo), munkasok_(munkasok) {}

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
            auto eredmeny = OsszevetesKiertekel(N, munkasok_, h);
            // Queued to this object: dropped by Qt if it is gone, which it cannot be before
            // this thread is joined.
            QMetaObject::invokeMethod(
                this,
                [this, generacio, eredmeny = std::move(eredmeny)]() mutable {
                    if (generacio != generacio_ || !eredmeny) return;
                    eredmenyek_ = std::move(*eredmeny);
                    fut_ = false;
                    emit Kesz();
                },
                Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        return false;
    }
    haladas_ = std::move(haladas);
    fut_ = true;
    return true;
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
