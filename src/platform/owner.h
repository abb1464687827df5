#pragma once

#include <memory>

namespace kob {

/// Tells whether an owner is still there. Default-constructed, it is already over.
class Lifetime {
public:
    Lifetime() = default;

    explicit operator bool() const { return !token_.expired(); }

private:
    friend class Owner;
    explicit Lifetime(std::weak_ptr<void> token) : token_(std::move(token)) {}

    std::weak_ptr<void> token_;
};

/// Something that callbacks belong to. Every timer, transition, request and listener names an owner
/// and is never run once that owner is gone, so a callback may use its owner without a test.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    [[nodiscard]] Lifetime lifetime() const { return Lifetime(token_); }

protected:
    ~Owner() = default;

    /// Ends the lifetime ahead of the destructor.
    void expire() { token_.reset(); }
    /// Ends the lifetime and starts another.
    void renew() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<void> token_ = std::make_shared<char>();
};

/// An owner for callbacks that are called off together. It can be used again afterwards.
class Tag final : public Owner {
public:
    void cancel() { renew(); }
};

/// A pointer to an owner that turns null when the owner is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& object) : object_(&object), lifetime_(object.lifetime()) {}

    [[nodiscard]] T* get() const { return lifetime_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

} // namespace kob
