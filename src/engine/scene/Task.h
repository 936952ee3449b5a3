// Timed sequences as coroutines. Start one with Component::Run; await another to run it to its end.
//
// g++ 12 miscompiles co_await inside a condition and frees lambda or aggregate temporaries inside a co_await
// expression wrongly: give each co_await a statement of its own and build its arguments as named locals.
// Take parameters by value, and never write a capturing lambda as a coroutine.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace zestora {

namespace detail {

struct PromiseBase {
    struct ResumeCaller {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            return finished.promise().caller;
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
    void RethrowError() const {
        if (error) std::rethrow_exception(error);
    }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    T Take() { return std::move(*result); }
    std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] TaskOf {
public:
    struct promise_type : detail::PromiseResult<T> {
        TaskOf get_return_object() { return TaskOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    TaskOf(TaskOf&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~TaskOf() {
        if (frame) frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        frame.promise().caller = caller;
        return frame;
    }
    T await_resume() {
        frame.promise().RethrowError();
        return frame.promise().Take();
    }

private:
    friend class Scheduler;
    explicit TaskOf(std::coroutine_handle<promise_type> coroutine) : frame(coroutine) {}
    std::coroutine_handle<promise_type> frame;
};

using Task = TaskOf<void>;

// A wait never ends early, and lasts at least until the next frame.
class [[nodiscard]] Waiting {
public:
    Waiting(double duration, bool isReal) : seconds(duration), real(isReal) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const noexcept {}

private:
    double seconds;
    bool real;
};

inline Waiting Wait(double gameSeconds) { return {gameSeconds, false}; }
inline Waiting WaitReal(double seconds) { return {seconds, true}; }
// Frames go on at time scale 0.
inline Waiting NextFrame() { return {0, true}; }

}  // namespace zestora
