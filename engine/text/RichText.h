#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"

struct StyledCharacter {
    char32_t code = 0;
    bool bold = false;
    float size = 0;
    std::optional<Color> color;
};

// Replaces `characters` with those of a UTF-8 text, and turns its tags into their styles.
void ReadRichText(std::string_view text, const TextStyle& style, std::vector<StyledCharacter>& characters);
