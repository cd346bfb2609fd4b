// The parts of C++20 that the browser build's C++ library (Emscripten 3.1.6's libc++ 13) lacks
// and the engine uses, read into every file of that build only (-include): std::jthread (without
// stop tokens), std::ranges::any_of and all_of, and std::from_chars and std::to_chars for floating
// point. Each does what the standard one does, in its plain form.
#pragma once

#include <ciso646>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace std {

class jthread {
  public:
    jthread() noexcept = default;
    template <class F, class... Args>
    explicit jthread(F&& f, Args&&... args) : thread_(std::forward<F>(f), std::forward<Args>(args)...) {}
    jthread(jthread&&) noexcept = default;
    jthread& operator=(jthread&& other) noexcept {
        if (thread_.joinable()) thread_.join();
        thread_ = std::move(other.thread_);
        return *this;
    }
    ~jthread() {
        if (thread_.joinable()) thread_.join();
    }
    bool joinable() const noexcept { return thread_.joinable(); }
    void join() { thread_.join(); }

  private:
    thread thread_;
};

namespace ranges {
inline constexpr auto any_of = [](auto&& range, auto predicate) {
    return std::any_of(std::begin(range), std::end(range), predicate);
};
inline constexpr auto all_of = [](auto&& range, auto predicate) {
    return std::all_of(std::begin(range), std::end(range), predicate);
};
}  // namespace ranges

namespace web_compat {

// The C library's strtod on a copy of the range, held to from_chars' rules: no leading space or
// plus sign, no hexadecimal without being asked; a value out of range is reported and not stored.
template <class T>
from_chars_result FromChars(const char* first, const char* last, T& value) {
    const bool plainStart =
        first != last && *first != '+' && *first != ' ' && *first != '\t' && *first != '\n';
    const std::string text(first, last);
    const bool hex = text.size() > 1 && (text[text[0] == '-' ? 1 : 0] == '0') &&
                     text.find_first_of("xX") == static_cast<size_t>(text[0] == '-' ? 2 : 1);
    if (!plainStart || hex) return {first, errc::invalid_argument};
    errno = 0;
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE ||
        (std::isfinite(parsed) && std::fabs(parsed) > static_cast<double>(numeric_limits<T>::max())))
        return {stop, errc::result_out_of_range};
    value = static_cast<T>(parsed);
    return {stop, errc()};
}

// The shortest text that reads back as the same value.
template <class T>
to_chars_result ToChars(char* first, char* last, T value) {
    char text[40];
    int length = 0;
    for (int precision = 1; precision <= numeric_limits<T>::max_digits10; ++precision) {
        length = std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
        if (static_cast<T>(std::strtod(text, nullptr)) == value || !std::isfinite(value)) break;
    }
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    std::copy_n(text, length, first);
    return {first + length, errc()};
}

}  // namespace web_compat

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return web_compat::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return web_compat::FromChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return web_compat::ToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return web_compat::ToChars(first, last, value);
}

}  // namespace std

#endif
