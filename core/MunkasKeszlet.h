// The worker threads of quiet runs: started once, when a run first asks for them, and kept
// for the rest of the program, so a run does not pay for starting threads. They start with
// every asynchronous signal blocked (all but the faults an instruction raises), so a
// program's signal handlers run on its own threads, never on a worker.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zorvanto {

class TMunkasKeszlet {
public:
    // The program's one pool.
    static TMunkasKeszlet& Kozos();

    TMunkasKeszlet() = default;
    TMunkasKeszlet(const TMunkasKeszlet&) = delete;
    TMunkasKeszlet& operator=(const TMunkasKeszlet&) = delete;
    ~TMunkasKeszlet();

    // Runs feladat on the calling thread and, at the same time, on up to `tobbi` threads of the
    // pool; returns when every copy has returned. A thread that cannot be started is no error:
    // the job runs on those that did start, or on the calling thread alone, so feladat must
    // share its work out itself (each copy takes what is left). While another caller's job
    // runs, the new one runs on its own thread only. Returns how many threads ran it.
    // A copy that throws (std::bad_alloc from a table built on first use, say) is waited out
    // like the others: Futtat returns only once no thread of the pool is inside feladat, and
    // then throws the exception on the calling thread (the caller's own copy's first, else
    // the first a pool thread caught); the copies that did not throw run to their end.
    int Futtat(int tobbi, const std::function<void()>& feladat);

    // How many threads the pool has started so far.
    int Szalak() const;

    // For tests: no more than `db` threads may start from now on, as if the system refused the
    // rest (-1: as many as the system allows).
    void InditasKorlat(int db);

private:
    void Bovit(int cel);
    void Hurok();

    std::mutex futas_;  // held by the caller whose job runs
    mutable std::mutex zar_;
    std::condition_variable ebreszto_;
    std::condition_variable kesz_;
    std::vector<std::thread> szalak_;
    const std::function<void()>* feladat_ = nullptr;
    int kiosztando_ = 0;           // copies of the job not yet taken by a pool thread
    int futo_ = 0;                 // copies taken and not yet finished
    std::exception_ptr szalHiba_;  // the first exception a pool thread's copy threw
    int korlat_ = -1;
    bool leall_ = false;
};

}  // namespace zorvanto
