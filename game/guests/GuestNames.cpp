/*
 * Supplies the built-in name lists and tidies names as text. Each call builds its result afresh,
 * so callers may change what they get without affecting one another.
 */
#include "game/guests/GuestNames.h"

#include <algorithm>
#include <cctype>
#include <string_view>

// No name is listed twice; a repeated one would come up more often in an even draw.
std::vector<std::string> DefaultMaleNames() {
    return {"Aiden",       "Alexander", "Andrew",  "Anthony", "Benjamin", "Brian",    "Caleb",  "Charles",
            "Christopher", "Daniel",    "David",   "Dylan",   "Edward",   "Elijah",   "Ethan",  "Henry",
            "Isaac",       "Jacob",     "James",   "John",    "Joseph",   "Joshua",   "Justin", "Liam",
            "Logan",       "Lucas",     "Matthew", "Michael", "Nathan",   "Nicholas", "Noah",   "Oliver",
            "Owen",        "Ryan",      "Samuel",  "Thomas",  "Tyler",    "William",  "Zachary"};
}

std::vector<std::string> DefaultFemaleNames() {
    return {"Abigail",  "Alexis",    "Alice",     "Amanda",   "Amelia",   "Anna",   "Ava",     "Barbara",
            "Bella",    "Catherine", "Charlotte", "Chloe",    "Claire",   "Diana",  "Ella",    "Emily",
            "Emma",     "Evelyn",    "Grace",     "Hannah",   "Isabella", "Jane",   "Julia",   "Katherine",
            "Lillian",  "Lily",      "Lucy",      "Madeline", "Maria",    "Mia",    "Natalie", "Olivia",
            "Penelope", "Rachel",    "Rebecca",   "Samantha", "Sarah",    "Sophia", "Victoria"};
}

// Each entry has two words, while the male and female lists hold single first names, so no name
// here can also be an ordinary one.
std::vector<std::string> DefaultSuperheroNames() {
    return {"Astro Avenger",   "Blaze Bolt",      "Phantom Guardian", "Eclipse Shadow",    "Titan Storm",
            "Crimson Hawk",    "Solar Sentinel",  "Iron Phantom",     "Cosmic Crusader",   "Thunder Strike",
            "Nova Knight",     "Frost Falcon",    "Emerald Eagle",    "Lunar Lantern",     "Starfire Ace",
            "Venom Vigilante", "Inferno Warrior", "Shadow Specter",   "Mystic Maven",      "Chrome Charger",
            "Quantum Wizard",  "Savage Scorpion", "Sky Enforcer",     "Dynamo Defender",   "Obsidian Operator",
            "Turbo Titan",     "Midnight Ranger", "Neon Ninja",       "Alpha Archer",      "Turbo Thrasher",
            "Lightning Blade", "Onyx Guardian",   "Horizon Hero",     "Glacier Gladiator", "Solar Specter",
            "Matrix Mender",   "Zenith Zenith",   "Storm Sentinel",   "Galaxy Gladiator",  "Vortex Vanguard",
            "Magnet Maverick"};
}

std::string WithoutCloneMarks(std::string name) {
    constexpr std::string_view kMark = "(Clone)";
    // The search resumes where the mark was cut out, because the next one may have moved up to
    // that very place: "Emma(Clone)(Clone)" is cut at 4, then at 4 again, leaving "Emma". A name
    // without marks comes back unchanged.
    for (auto at = name.find(kMark); at != std::string::npos; at = name.find(kMark, at)) name.erase(at, kMark.size());
    return name;
}

std::string UpperCase(std::string text) {
    // Taken as unsigned, since std::toupper is undefined for negative values, which a plain char
    // may hold outside ASCII. It works byte by byte, so the length never changes.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}
