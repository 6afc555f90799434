#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The debug log: plain lines on standard error.
class Log {
public:
    static void Line(std::string_view line);

    template <class... Args>
    static void Write(fmt::format_string<Args...> format, Args&&... args) {
        Line(fmt::format(format, std::forward<Args>(args)...));
    }

    /// Reports a defect of the program itself, such as a missing picture. Play goes on and the same fault is
    /// logged only once, but a test that meets one fails.
    static void Fault(const std::string& what);
    static const std::vector<std::string>& Faults();

    /// Sends the lines to `sink` instead; an empty function restores standard error.
    static void Redirect(std::function<void(std::string_view line)> sink);
};
