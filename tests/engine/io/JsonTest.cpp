/*
 * Checks how records listed with JSON_MEMBERS turn into text and back. The tests compare written
 * text, since that shows all members of a record at once, including those a read should have left
 * alone.
 */
#include "engine/io/Json.h"

#include <gtest/gtest.h>

#include "tests/support/Rubbish.h"

namespace {

enum class Metal { Tin, Gold = 10 };

struct Key {
    bool bent = false;

    JSON_MEMBERS(bent)
};

struct Purse {
    int Coins = 100;
    float weight = 0.1f;
    std::string owner = "Ada";
    Metal metal = Metal::Tin;
    std::vector<Key> keys{{true}};
    std::optional<Key> spare;

    JSON_MEMBERS(Coins, weight, owner, metal, keys, spare)
};

TEST(Json, WritesMembersInTheirOrder) {
    EXPECT_EQ(Json::Write(Purse()),
              R"({"Coins":100,"weight":0.1,"owner":"Ada","metal":0,"keys":[{"bent":true}],"spare":null})");
    EXPECT_EQ(Json::Write(Key(), Json::Style::Indented), "{\n  \"bent\": false\n}");
}

TEST(Json, WritesWhatItCanReadBackWhateverTheRecordHolds) {
    // Neither NAN nor the byte FF has a form in JSON, so only readability is required, not equal
    // values.
    EXPECT_TRUE(Json::Read<Purse>(Json::Write(Purse{.weight = NAN, .owner = "\xFF"})));
}

TEST(Json, OverwritesOnlyTheMembersThatTheTextNames) {
    Purse purse{.owner = "Bo"};
    // 7.0 counts as a whole number, an enum may be given by name, and an empty object fills spare
    // with a default Key.
    ASSERT_TRUE(Json::ReadInto(R"({"Coins":7.0,"unknown":[1],"metal":"Gold","keys":[],"spare":{}})", purse));
    EXPECT_EQ(Json::Write(purse),
              R"({"Coins":7,"weight":0.1,"owner":"Bo","metal":10,"keys":[],"spare":{"bent":false}})");
    EXPECT_EQ(Json::Read<std::vector<Metal>>(R"([10,"Tin"])"), (std::vector{Metal::Gold, Metal::Tin}));
}

TEST(Json, TextThatCannotBeReadChangesNothing) {
    std::vector<std::string> texts = UnreadableJson();
    // 2147483648 is one above the largest int, and 1e39 exceeds the float range of about 3.4e38.
    for (const char* member : {R"("Coins":"5")", R"("Coins":1.5)", R"("Coins":2147483648)", R"("Coins":null)",
                               R"("Coins":18446744073709551615)", R"("weight":1e39)", R"("metal":"gold")",
                               R"("keys":{})", R"("keys":[{"bent":1}])", R"("spare":3)"}) {
        // The valid owner comes first, so a reader that stored members as it went would leave
        // "Eve" behind.
        texts.push_back(std::string(R"({"owner":"Eve",)") + member + "}");
    }
    for (const std::string& text : texts) {
        Purse purse;
        EXPECT_FALSE(Json::ReadInto(text, purse)) << text.substr(0, 60);
        EXPECT_EQ(Json::Write(purse), Json::Write(Purse()));
    }
}

}  // namespace
