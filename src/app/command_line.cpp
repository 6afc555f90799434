/*
 * Sorts argv, in one pass from left to right, into a help flag, a map of option values and a list
 * of operands, and throws at the first argument that fits none of them.
 */
#include "app/command_line.h"

#include <algorithm>
#include <stdexcept>

CommandLine::CommandLine(int argc, const char* const* argv, std::initializer_list<std::string_view> known,
                         std::size_t most_operands) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help") {
            wants_help_ = true;
        } else if (std::ranges::find(known, argument) != known.end()) {
            // The value is the next argument, whatever it looks like: `--data --help` stores
            // "--help" and asks for no help. Stepping `i` here also keeps the value from being
            // read again as an argument.
            if (++i == argc || *argv[i] == '\0') throw std::runtime_error(argument + " needs a value (see --help)");
            // A repeated option keeps its last value.
            options_[argument] = argv[i];
        } else if (!argument.starts_with('-') && operands_.size() < most_operands) {
            operands_.push_back(argument);
        } else if (!argument.starts_with('-')) {
            throw std::runtime_error("unexpected argument " + argument + " (see --help)");
        } else {
            throw std::runtime_error("unknown option " + argument + " (see --help)");
        }
    }
}

std::optional<std::string> CommandLine::Option(const std::string& name) const {
    const auto found = options_.find(name);
    return found == options_.end() ? std::nullopt : std::optional(found->second);
}
