// The Conversation Box's ticket buttons and the reading of the final answer.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/Conv.h"
#include "frame/GameState.h"
#include "frame/Inven.h"
#include "frame/Windows.h"
#include "headless/HeadlessHost.h"
#include "scenes/Scenes.h"

namespace {

// ParseDecimal takes the whole text or nothing. Blanks around the number, a sign, leading zeros
// and an exponent are accepted; anything left over, hexadecimal, inf, nan, a decimal comma or a
// value too large for a double gives no value. IsRightAnswer is then tried on texts that come to
// 74 and on some that don't.
TEST(FinalAnswer, ReadsDecimalNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"74", 74},          {"074", 74},         {"0074", 74},       {"74.0", 74},      {"  74  ", 74},
        {"\t74", 74},        {"+74", 74},         {"-74", -74},       {"7.4e1", 74},     {"740E-1", 74},
        {"74.", 74},         {".5", 0.5},         {"75", 75},         {"", std::nullopt}, {"   ", std::nullopt},
        {"74abc", std::nullopt}, {"74 abc", std::nullopt}, {"Agent 74", std::nullopt}, {"0x4A", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"7 4", std::nullopt}, {"74e", std::nullopt},
        {"--74", std::nullopt}, {"+", std::nullopt}, {".", std::nullopt}, {"74,0", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
    }
    // The value counts and not the spelling: "7.4E1" is 7.4 times 10, hence 74.
    for (const char* right : {"074", "74", " 74 ", "074 ", "74.0", "0074", "7.4E1"}) {
        EXPECT_TRUE(IsRightAnswer(right)) << right;
    }
    // These fail in two ways: "75", "740" and "-74" are numbers but not 74, while the others are
    // no decimal numbers at all. "0x4A" would be 4 * 16 + 10 = 74 if hexadecimal were read.
    for (const char* wrong : {"75", "74abc", "Bob", "0x4A", "740", "-74"}) EXPECT_FALSE(IsRightAnswer(wrong)) << wrong;
}

// Puts the conversation at the point where a ticket can be bought: stage 1, Command1 disabled and
// both purchase buttons showing.
class TicketDesk : public ::testing::Test {
protected:
    TicketDesk() : app(host) {
        registerGameWindows(app);
        startGame(app);
        GameState.CurRoom = 4;
        GameState.TicketStage = 1;
        Conv& box = OpenConversation("first talk");
        box.Command1.Enabled = false;
        box.Command3.Visible = true;
        box.Command4.Visible = true;
    }
    // The cast is unchecked, so this may be used only while the Conv window is loaded.
    Conv& box() { return *static_cast<Conv*>(app.loaded("Conv")); }

    HeadlessHost host;
    ui::App app;
};

// The meaning of a button depends on the one pressed before. Command4 alone buys London at once,
// but after Command3 it stands for Rome, and a second Command3 for London.
TEST(TicketButtons, EachWayOfBuying) {
    struct Case {
        std::vector<const char*> buttons;
        int londonPurchase, ticketStage, hasLondon, hasRome;
        const char* page;
    };
    // Both ways to London end in the same state, with the stage moved from 1 to 2. Rome gives its
    // ticket but leaves the stage at 1 and LondonPurchase at 0. A null page means that the text is
    // not compared.
    const Case cases[] = {
        {{"Command3", "Command3"}, 1, 2, 1, 0,
         "    'London, please,' you say.\n     'All right,' she says. 'There you are.  You're gate is gate 4.'\n"
         "     'Thank you,' you say."},
        {{"Command3", "Command4"}, 0, 1, 0, 1, nullptr},
        {{"Command4"}, 1, 2, 1, 0, nullptr},
    };
    for (const Case& c : cases) {
        // A new host and app for each case, so that no window or button left by one purchase
        // reaches the next.
        HeadlessHost h;
        ui::App a(h);
        registerGameWindows(a);
        startGame(a);
        GameState.TicketStage = 1;
        Conv& b = OpenConversation("first talk");
        b.Command1.Enabled = false;
        b.Command3.Visible = true;
        b.Command4.Visible = true;
        for (const char* button : c.buttons) ASSERT_EQ(a.click("Conv", button), "") << button;
        EXPECT_EQ(GameState.LondonPurchase, c.londonPurchase);
        EXPECT_EQ(GameState.TicketStage, c.ticketStage);
        EXPECT_EQ(GameState.HasLondonTicket, c.hasLondon);
        EXPECT_EQ(GameState.HasRomeTicket, c.hasRome);
        // The inventory was loaded hidden to show the ticket at once.
        ASSERT_TRUE(a.isLoaded("Inven"));
        EXPECT_FALSE(a.loaded("Inven")->isVisible());
        EXPECT_EQ(a.get<Inven>().Label9.Visible, c.hasLondon == 1);
        EXPECT_EQ(a.get<Inven>().Label8.Visible, c.hasRome == 1);
        // A finished purchase undoes the setup above: Command1 works again and both purchase
        // buttons are gone.
        EXPECT_TRUE(b.Command1.Enabled);
        EXPECT_FALSE(b.Command3.Visible);
        EXPECT_FALSE(b.Command4.Visible);
        EXPECT_EQ(b.Label1.Caption, GameState.ConvText1);
        if (c.page) {
            EXPECT_EQ(GameState.ConvText1, c.page);
        }
    }
}

// The first press of Command3 only relabels the two buttons. Nothing is bought yet, so the stage
// stays at 1 and Command1 stays disabled until a city is chosen.
TEST_F(TicketDesk, CreditCardOffersTwoFlightsAndKeepsCloseDisabled) {
    ASSERT_EQ(app.click("Conv", "Command3"), "");
    EXPECT_EQ(box().Command3.Caption, "London");
    EXPECT_EQ(box().Command4.Caption, "Rome");
    EXPECT_FALSE(box().Command1.Enabled);
    EXPECT_EQ(GameState.TicketStage, 1);
}

}  // namespace
