#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/World.h"

namespace platform {

// The device's language as the Android runtime names it: its English name ("Russian", "Spanish",
// "Portuguese", "English", "French", ...), or, like Android, the bare code of a language it has no
// name for. On the desktop it comes from the locale of the process (LC_ALL, then LC_MESSAGES, then
// LANG; the first one set decides), unless the command line chose one.
class DeviceLanguage final : public WorldService {
  public:
    // Reads an environment variable; none when it is not set.
    using Environment = std::function<const char*(const char* name)>;
    static Environment ProcessEnvironment();

    // `chosen` is a locale ("ru", "pt_BR.UTF-8") or a language name ("Russian"); empty: the
    // environment decides. An unknown choice gives an error line and English.
    DeviceLanguage(World& world, std::string_view chosen, const Environment& env = ProcessEnvironment());

    const std::string& name() const { return name_; }

    // The language name of a locale: "ru_RU.UTF-8" -> "Russian"; "C", "POSIX" and "" -> "English";
    // none for a language code that is not known.
    static std::optional<std::string> NameOfLocale(std::string_view locale);
    // The language name matching this text regardless of case ("russian" -> "Russian"), or none.
    static std::optional<std::string> CanonicalName(std::string_view name);
    // The code of a language name ("Russian" -> "ru"), or none.
    static std::optional<std::string> CodeOf(std::string_view name);
    // The locale that decides the language: the first of LC_ALL, LC_MESSAGES and LANG that is set.
    static std::string LocaleOf(const Environment& env);

  private:
    std::string name_;
};

}  // namespace platform
