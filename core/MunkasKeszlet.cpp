// The pool's threads wait on one condition variable for a job; a job is a count of copies
// to take and a pointer to the function, both under one mutex. The caller runs its own copy
// and then waits until the copies taken by the pool are done, so the function outlives them.
// An exception is caught where it is thrown, on whichever thread, and rethrown on the caller
// only after that wait: unwinding earlier would destroy the function under the threads still
// running it, and one escaping a pool thread would end the program.
#include "core/MunkasKeszlet.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <system_error>
#include <utility>

namespace zorvanto {
namespace {

// A new thread inherits the mask of the thread that creates it, so blocking here, around the
// start, leaves no moment in which a worker could take a signal. The faults an instruction
// raises stay open: blocked, they would kill the process at once, past every handler.
class AszinkronJelekTartva {
public:
    AszinkronJelekTartva() {
        sigset_t s;
        sigfillset(&s);
        for (const int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) sigdelset(&s, sig);
        pthread_sigmask(SIG_BLOCK, &s, &regi_);
    }
    ~AszinkronJelekTartva() { pthread_sigmask(SIG_SETMASK, &regi_, nullptr); }
    AszinkronJelekTartva(const AszinkronJelekTartva&) = delete;
    AszinkronJelekTartva& operator=(const AszinkronJelekTartva&) = delete;

private:
    sigset_t regi_{};
};

}  // namespace

TMunkasKeszlet& TMunkasKeszlet::Kozos() {
    static TMunkasKeszlet keszlet;
    return keszlet;
}

TMunkasKeszlet::~TMunkasKeszlet() {
    {
        const std::lock_guard<std::mutex> z(zar_);
        leall_ = true;
    }
    ebreszto_.notify_all();
    for (std::thread& sz : szalak_) sz.join();
}

int TMunkasKeszlet::Szalak() const {
    const std::lock_guard<std::mutex> z(zar_);
    return static_cast<int>(szalak_.size());
}

void TMunkasKeszlet::InditasKorlat(int db) {
    const std::lock_guard<std::mutex> z(zar_);
    korlat_ = db;
}

// Called with futas_ held, so no job is running and the list only grows here.
void TMunkasKeszlet::Bovit(int cel) {
    const std::lock_guard<std::mutex> z(zar_);
    const AszinkronJelekTartva jelek;
    while (static_cast<int>(szalak_.size()) < cel) {
        try {
            // The test hook's refusal takes the way the system's does.
            if (korlat_ >= 0 && static_cast<int>(szalak_.size()) >= korlat_)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            szalak_.emplace_back([this] { Hurok(); });
        } catch (const std::system_error&) {
            // Out of threads or of memory for a stack (a low `ulimit -v`, a full pids cgroup):
            // this job goes on with the threads there are; the next one tries again, as the
            // shortage may pass.
            break;
        }
    }
}

int TMunkasKeszlet::Futtat(int tobbi, const std::function<void()>& feladat) {
    std::unique_lock<std::mutex> futas(futas_, std::try_to_lock);
    if (!futas.owns_lock() || tobbi <= 0) {
        feladat();
        return 1;
    }
    Bovit(tobbi);
    int reszt = 0;
    {
        const std::lock_guard<std::mutex> z(zar_);
        reszt = std::min(tobbi, static_cast<int>(szalak_.size()));
        feladat_ = &feladat;
        kiosztando_ = reszt;
        futo_ = reszt;
    }
    ebreszto_.notify_all();
    std::exception_ptr sajat;
    try {
        feladat();
    } catch (...) {
        sajat = std::current_exception();
    }
    std::unique_lock<std::mutex> z(zar_);
    // A copy not yet taken is withdrawn: the caller's copy found no work left, so it would find
    // none either, and waiting for a thread to wake up only to return costs time. After a
    // throw, too, the job's work is the caller's to give up, not the pool's to finish.
    futo_ -= kiosztando_;
    const int ki = reszt - kiosztando_;
    kiosztando_ = 0;
    kesz_.wait(z, [this] { return futo_ == 0; });
    feladat_ = nullptr;
    std::exception_ptr szal = std::exchange(szalHiba_, nullptr);
    z.unlock();
    if (sajat) std::rethrow_exception(sajat);
    if (szal) std::rethrow_exception(szal);
    return 1 + ki;
}

void TMunkasKeszlet::Hurok() {
    std::unique_lock<std::mutex> z(zar_);
    for (;;) {
        ebreszto_.wait(z, [this] { return leall_ || kiosztando_ > 0; });
        if (leall_) return;
        --kiosztando_;
        const std::function<void()>* f = feladat_;
        z.unlock();
        std::exception_ptr hiba;
        try {
            (*f)();
        } catch (...) {
            hiba = std::current_exception();
        }
        z.lock();
        if (hiba && !szalHiba_) szalHiba_ = std::move(hiba);
        if (--futo_ == 0) kesz_.notify_all();
    }
}

}  // namespace zorvanto
