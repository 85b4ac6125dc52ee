// The pool of a build without threads (ZORVANTO_THREADS off, the browser's WebAssembly): it
// never starts one, so every job runs on the calling thread alone, as a job does wherever
// the system refuses threads. The replay and the comparison share their work out themselves,
// so their results are the same.
#include "core/MunkasKeszlet.h"

namespace zorvanto {

TMunkasKeszlet& TMunkasKeszlet::Kozos() {
    static TMunkasKeszlet keszlet;
    return keszlet;
}

TMunkasKeszlet::~TMunkasKeszlet() {
    leall_ = true;
}

int TMunkasKeszlet::Szalak() const {
    return 0;
}

void TMunkasKeszlet::InditasKorlat(int db) {
    korlat_ = db;
}

// No copy is ever handed out, so none is waited for.
int TMunkasKeszlet::Futtat(int /*tobbi*/, const std::function<void()>& feladat) {
    const std::function<void()>* elozo = feladat_;
    feladat_ = &feladat;
    kiosztando_ = 0;
    futo_ = 0;
    feladat();
    feladat_ = elozo;
    return 1;
}

void TMunkasKeszlet::Bovit(int /*cel*/) {}

void TMunkasKeszlet::Hurok() {}

}  // namespace zorvanto
