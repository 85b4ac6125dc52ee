// What the libc++ of Emscripten 3.1.6 lacks and the core uses, written over what it has:
// std::atomic_ref. Force-included by the browser build only; a library that has it never
// sees this. The browser build is single-threaded, but the compiler's __atomic builtins keep
// the operations atomic, so the substitute is right with threads too.
#pragma once

#include <atomic>
#include <version>

// NOLINTBEGIN(readability-identifier-naming): the standard library's own names.
#if !defined(__cpp_lib_atomic_ref)
namespace std {

template <class T>
class atomic_ref {
public:
    explicit atomic_ref(T& t) noexcept : p_(&t) {}
    atomic_ref(const atomic_ref&) noexcept = default;
    atomic_ref& operator=(const atomic_ref&) = delete;

    T load(memory_order m = memory_order_seq_cst) const noexcept { return __atomic_load_n(p_, Sorrend(m)); }
    void store(T ertek, memory_order m = memory_order_seq_cst) const noexcept {
        __atomic_store_n(p_, ertek, Sorrend(m));
    }
    T fetch_add(T ertek, memory_order m = memory_order_seq_cst) const noexcept {
        return __atomic_fetch_add(p_, ertek, Sorrend(m));
    }
    T fetch_sub(T ertek, memory_order m = memory_order_seq_cst) const noexcept {
        return __atomic_fetch_sub(p_, ertek, Sorrend(m));
    }
    T fetch_or(T ertek, memory_order m = memory_order_seq_cst) const noexcept {
        return __atomic_fetch_or(p_, ertek, Sorrend(m));
    }
    T fetch_and(T ertek, memory_order m = memory_order_seq_cst) const noexcept {
        return __atomic_fetch_and(p_, ertek, Sorrend(m));
    }

private:
    // libc++'s memory_order values are the builtins' __ATOMIC_* constants.
    static constexpr int Sorrend(memory_order m) noexcept { return static_cast<int>(m); }

    T* p_;
};

}  // namespace std
#endif

// NOLINTEND(readability-identifier-naming)
