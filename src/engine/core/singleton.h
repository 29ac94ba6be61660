#pragma once

namespace varnock {

/// Base of a manager that is made on first use and lives until the process ends.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// T's constructor must not call this.
    static T& Instance() {
        static T instance;
        return instance;
    }
    static T& GetInstance() { return Instance(); }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace varnock
