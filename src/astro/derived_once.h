#pragma once
// A value derived from the tables that hold it (an arrangement of their terms for the vector units),
// made on first use, once, also when several threads ask at the same time. A copy or a moved-to
// holder starts empty and makes its value from the tables it then belongs to; the tables must not
// change after the value has been made.
#include <memory>
#include <mutex>

namespace orvel {

template <class T>
class DerivedOnce {
public:
    DerivedOnce() : state_(std::make_unique<State>()) {}
    DerivedOnce(const DerivedOnce&) : DerivedOnce() {}
    DerivedOnce(DerivedOnce&&) : DerivedOnce() {}
    DerivedOnce& operator=(const DerivedOnce&) {
        state_ = std::make_unique<State>();
        return *this;
    }
    DerivedOnce& operator=(DerivedOnce&&) {
        state_ = std::make_unique<State>();
        return *this;
    }
    ~DerivedOnce() = default;

    template <class Make>
    const T& get(Make make) const {
        std::call_once(state_->made, [&] { state_->value = make(); });
        return state_->value;
    }

private:
    struct State {
        std::once_flag made;
        T value;
    };
    std::unique_ptr<State> state_;
};

}  // namespace orvel
