/*
 * Holds variables in a map of its own, filled from a "NAME=value" list, so changing it leaves the
 * process's variables alone. Loading keeps a name's first value, while Set overwrites.
 */
#include "environment.h"

extern char** environ;

namespace tovi::platform {

Environment::Environment(const char* const* entries) {
    for (; entries && *entries; ++entries) {
        std::string_view entry = *entries;
        auto equals = entry.find('=');
        // Only the first '=' splits: "A=b=c" gives A the value "b=c", and "=x" is skipped.
        if (equals == std::string_view::npos || equals == 0) continue;
        // The first occurrence counts, as getenv() finds it.
        values_.emplace(std::string(entry.substr(0, equals)),
                        std::string(entry.substr(equals + 1)));
    }
}

Environment Environment::OfProcess() { return Environment(environ); }

std::optional<std::string> Environment::Get(std::string_view name) const {
    auto found = values_.find(name);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void Environment::Set(const std::string& name, const std::string& value) { values_[name] = value; }

Environment Environment::With(const EnvironmentSettings& settings) const {
    // Settings go onto a copy, so this environment stays unchanged.
    Environment with = *this;
    for (const auto& [name, value] : settings) with.Set(name, value);
    return with;
}

}  // namespace tovi::platform
