#pragma once

#include <string>
#include <vector>

// Texts that no reader of a JSON record may accept, crash on or hang on.
inline std::vector<std::string> UnreadableJson() {
    std::string deepObject;
    for (int depth = 0; depth < 100'000; ++depth) deepObject += R"({"a":)";
    std::string longList = "[{}";
    for (int length = 0; length < 100'000; ++length) longList += ",{}";
    return {"",
            R"({"Coins":5)",
            "{\"Coins\":5,\"a\":\"\xC3\x28\xFF\"}",
            std::string("{\"Coins\":5}\0x", 13),
            std::string(100'000, '['),
            deepObject + "1" + std::string(100'000, '}'),
            R"({"AdConfigs":)" + longList + "]}",
            R"({"Coins":1e999})",
            "null",
            "[]",
            "<html>Bad gateway</html>"};
}
