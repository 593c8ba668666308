#pragma once

// Run-time state that a copy of its component does not inherit: the copy starts with a fresh T. It lets a component
// that owns something (Transient<std::unique_ptr<Body>>) still be part of a template.
template <class T>
struct Transient : T {
    using T::operator=;

    Transient() = default;
    Transient(const Transient&) : T() {}
    Transient& operator=(const Transient&) = delete;
};
