#pragma once

#include <string_view>

// A picture of the Material Design Icons font, by its name there: Icon("settings"), Icon("music-note"). The names are
// listed in /usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css. An unknown one is logged.
class Icon {
public:
    constexpr Icon() = default;
    // The name is kept, not copied: pass a literal.
    constexpr explicit Icon(const char* iconName) : name(iconName) {}

    constexpr std::string_view Name() const { return name; }
    constexpr explicit operator bool() const { return !name.empty(); }
    friend constexpr bool operator==(Icon, Icon) = default;

private:
    std::string_view name;
};
