// ScopedLocale: the locale variables the system region is read from, set for one test (and for
// the processes it starts) and put back afterwards. The country is the territory of `lang`.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace publisher::test {

class ScopedLocale {
public:
    explicit ScopedLocale(const char* lang) {
        for (Saved& saved : variables) {
            const char* value = std::getenv(saved.name);
            if (value) saved.value = value;
            ::unsetenv(saved.name);
        }
        ::setenv("LANG", lang, 1);
    }
    ~ScopedLocale() {
        for (const Saved& saved : variables) {
            if (saved.value)
                ::setenv(saved.name, saved.value->c_str(), 1);
            else
                ::unsetenv(saved.name);
        }
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    Saved variables[3] = {{"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}};
};

}  // namespace publisher::test
