/*
 * Wraps a list in an object with one member for writing, and unwraps it for reading.
 */
#pragma once

#include "engine/io/Json.h"

// Reads and writes a bare list as the JSON object {"Data": [...]}.
class JsonHelper {
public:
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json) {
        // When Read yields nothing, an empty Wrapper stands in, so the caller gets nullopt. An
        // empty list still comes back as a list with no elements.
        return Json::Read<Wrapper<T>>(json).value_or(Wrapper<T>()).Data;
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        return Json::Write(Wrapper<T>{array}, prettyPrint ? Json::Style::Indented : Json::Style::Compact);
    }

private:
    template <class T>
    struct Wrapper {
        // The member's name is the JSON key.
        std::optional<std::vector<T>> Data;

        JSON_MEMBERS(Data)
    };
};
