#pragma once

#include <optional>
#include <string>
#include <string_view>

// UTF-8, generalised so that any 16-bit units survive it: a surrogate without its partner is written as the three
// bytes of its own value.
namespace Wtf8 {

std::string Encode(std::u16string_view units);
std::optional<std::u16string> Decode(std::string_view bytes);

}  // namespace Wtf8
