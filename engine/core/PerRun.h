#pragma once

namespace detail {
// Has `destroy` called when the run ends, last made first.
void AtEndOfRun(void (*destroy)());

template <class T>
inline T* perRun = nullptr;
}  // namespace detail

// The one T of the current run: made on first use and destroyed with the Runtime, after every object. This is
// where a mutable "static" lives, so that a second Runtime in the same process is a fresh launch.
template <class T>
T& PerRun() {
    if (!detail::perRun<T>) [[unlikely]] {
        detail::perRun<T> = new T();
        detail::AtEndOfRun([] {
            delete detail::perRun<T>;
            detail::perRun<T> = nullptr;
        });
    }
    return *detail::perRun<T>;
}

// For a "static" that another thread may reach first, which must therefore be there before the run: it lives for the
// process, and one of these, made beside it, empties it at the end of every run.
class EmptiedAtEndOfRun {
public:
    explicit EmptiedAtEndOfRun(void (*empty)());
    EmptiedAtEndOfRun(const EmptiedAtEndOfRun&) = delete;
    EmptiedAtEndOfRun& operator=(const EmptiedAtEndOfRun&) = delete;

private:
    friend class Runtime;
    void (*empty)();
    const EmptiedAtEndOfRun* next;
};
