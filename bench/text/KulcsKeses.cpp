// zorvanto-bench-text-kulcs: how long a key at a report takes to be answered, in a real
// terminal (a pty). Each iteration starts zorvanto-text, answers N = 1 and K = 1, waits a
// different part of the spinner's 200 ms turn at the first report (untimed), then times
// from writing a key to the second report's title arriving on the terminal.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Ora = std::chrono::steady_clock;

class Folyamat {
public:
    Folyamat() {
        winsize meret{};
        meret.ws_row = 25;
        meret.ws_col = 80;
        pid_ = forkpty(&fd_, nullptr, nullptr, &meret);
        if (pid_ < 0) throw std::runtime_error("forkpty");
        if (pid_ == 0) {
            setenv("TERM", "xterm-256color", 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            // ZORVANTO_TEXT_PROGRAM in the environment measures another build of the program.
            const char* program = std::getenv("ZORVANTO_TEXT_PROGRAM");
            if (program == nullptr) program = ZORVANTO_TEXT_PROGRAM;
            execl(program, program, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Folyamat() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        close(fd_);
    }
    Folyamat(const Folyamat&) = delete;
    Folyamat& operator=(const Folyamat&) = delete;

    void Ir(std::string_view s) const {
        if (write(fd_, s.data(), s.size()) != static_cast<ssize_t>(s.size()))
            throw std::runtime_error("write");
    }
    // Reads until s has come after what was read so far; a broken run stops the benchmark.
    void Var(std::string_view s) {
        const std::size_t tol = ki_.size();
        const auto hatar = Ora::now() + std::chrono::seconds(20);
        while (ki_.find(s, tol) == std::string::npos) {
            if (Ora::now() > hatar) throw std::runtime_error("no answer: " + std::string(s));
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char puffer[4096];
            const ssize_t n = read(fd_, puffer, sizeof puffer);
            if (n <= 0) throw std::runtime_error("the program ended");
            ki_.append(puffer, static_cast<std::size_t>(n));
        }
    }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string ki_;
};

void KulcsValasz(benchmark::State& s) {
    std::mt19937 fazis(20261225);  // where in the spinner's turn the key comes
    std::vector<double> idok;
    while (s.KeepRunning()) {
        Folyamat f;
        f.Var("N:");
        f.Ir("1\r");
        f.Var("K:");
        f.Ir("1\r");
        f.Var("Mehet\xc3\xbcnk?");
        std::this_thread::sleep_for(std::chrono::microseconds(fazis() % 200000));
        const auto kezd = Ora::now();
        f.Ir(" ");
        f.Var("Minimumkiv");
        const double ido = std::chrono::duration<double>(Ora::now() - kezd).count();
        s.SetIterationTime(ido);
        idok.push_back(ido * 1e3);
    }
    std::sort(idok.begin(), idok.end());
    s.counters["median_ms"] = idok[idok.size() / 2];
    s.counters["max_ms"] = idok.back();
}
}  // namespace

// --probak=N: keys timed per repetition (30; the test's token run takes fewer).
int main(int argc, char** argv) {
    int probak = 30;
    std::vector<char*> argumentumok;
    for (int i = 0; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.rfind("--probak=", 0) == 0)
            probak = std::max(1, std::atoi(argv[i] + 9));
        else
            argumentumok.push_back(argv[i]);
    }
    int db = static_cast<int>(argumentumok.size());
    benchmark::RegisterBenchmark("KulcsValasz", KulcsValasz)
        ->UseManualTime()
        ->Iterations(probak)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&db, argumentumok.data());
    if (benchmark::ReportUnrecognizedArguments(db, argumentumok.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
