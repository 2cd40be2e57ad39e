#pragma once
// A copy of environment variables, so the logic that reads them can be tested with any values.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovi::platform {

// Variables set on top of an environment (name, value), in order: a later one of a name wins.
using EnvironmentSettings = std::vector<std::pair<std::string, std::string>>;

class Environment {
public:
    Environment() = default;
    // From a null-terminated list of "NAME=value" texts, as `environ` holds them.
    explicit Environment(const char* const* entries);
    // The launcher's own environment.
    static Environment OfProcess();

    // nullopt when the variable is not set; a variable set to "" is set.
    std::optional<std::string> Get(std::string_view name) const;
    void Set(const std::string& name, const std::string& value);
    // This environment with the settings on top.
    Environment With(const EnvironmentSettings& settings) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace tovi::platform
