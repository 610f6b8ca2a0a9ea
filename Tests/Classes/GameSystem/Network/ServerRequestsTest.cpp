/*
 * Compares the form bodies that CheckInfoBody and SendLogBody build with exact strings. The first
 * test covers values that must pass unchanged, the second those whose ampersands, percent signs or
 * plus signs must be escaped.
 */
#include "Classes/GameSystem/Network/ServerRequests.h"

#include <gtest/gtest.h>

TEST(ServerRequests, EverySaltCharacterAndEveryLedgerEntryStandsAsItIs)
{
    // The range from '0' to '~' also holds punctuation such as '=', '<' and '`', which form
    // encoding would ordinarily escape.
    for (char character = '0'; character <= '~'; ++character)
    {
        const std::string salt(8, character);
        EXPECT_TRUE(IsSentAsItStands(salt)) << salt;
        EXPECT_EQ(CheckInfoBody("C446C27F", salt), "code=C446C27F&info=" + salt);
    }
    // The first '=' of a field ends its name, so a later one can stand inside the value.
    EXPECT_EQ(CheckInfoBody("", "sa=lt~00"), "code=&info=sa=lt~00");

    const struct
    {
        const char* Purchases;
        const char* SystemGifts;
        const char* InviteRewards;
        const char* Body;
    } uploads[] = {
        {"", "", "", "code=C446C27F&transaction=&system=&invite="},
        {"GPA.3312-5087-2218-40911:2015-03-07_21-05-09:com.orbel.tarvo.gp.money1:30:3:0:0:0,"
         "sandbox-1b4e28ba-2fa1-11d2-883f-0016d3cca427:2015-03-08_10-00-09:com.orbel.tarvo.gp.money2:162:2:4:1:32,",
         "-5:2015-03-07_21-05-09,50:2015-03-08_10-00-00,", "9:2015-03-07_21-05-09,",
         "code=C446C27F&transaction=GPA.3312-5087-2218-40911:2015-03-07_21-05-09:com.orbel.tarvo.gp.money1:30:3:0:0:0,"
         "sandbox-1b4e28ba-2fa1-11d2-883f-0016d3cca427:2015-03-08_10-00-09:com.orbel.tarvo.gp.money2:162:2:4:1:32,"
         "&system=-5:2015-03-07_21-05-09,50:2015-03-08_10-00-00,&invite=9:2015-03-07_21-05-09,"},
    };
    for (const auto& upload : uploads)
        EXPECT_EQ(SendLogBody("C446C27F", upload.Purchases, upload.SystemGifts, upload.InviteRewards), upload.Body);
}

TEST(ServerRequests, AValueCanNeitherStartAFieldNorAnEscape)
{
    EXPECT_FALSE(IsSentAsItStands("AB&info=x"));
    // With its ampersand as %26, "info=x" remains part of the code and adds no second info field.
    EXPECT_EQ(CheckInfoBody("AB&info=x", "0000~~~~"), "code=AB%26info=x&info=0000~~~~");
    // The percent sign is itself escaped, so "%26" goes out as "%2526" and one decoding gives back
    // "%26", not an ampersand.
    EXPECT_EQ(CheckInfoBody("%26+ 1", ""), "code=%2526%2B 1&info=");
    EXPECT_EQ(SendLogBody("C&D", "T&1:x,", "5:a%b,", "1:+,"),
              "code=C%26D&transaction=T%261:x,&system=5:a%25b,&invite=1:%2B,");
}
