/*
 * Declares a one-call SHA-256 that gives raw bytes, not hex.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

std::array<std::uint8_t, 32> Sha256(std::string_view bytes);
