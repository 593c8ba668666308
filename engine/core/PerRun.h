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
