#pragma once

#include <optional>
#include <string>

#include "ui/App.h"

// The Conversation Box: two pages of dialogue and a Close that gives the
// Control window back and applies what the conversation decided.
class Conv : public ui::Window {
public:
    static constexpr const char* kName = "Conv";
    Conv();
    void Load() override;

    ui::Label Label1{this, "Label1", "", {0, 0, 5415, 3135}};
    ui::Label Label2{this, "Label2", "", {0, 3120, 5415, 3015}};
    ui::Button Command1{this, "Command1", "&Close", {1920, 6240, 1695, 255}};
    ui::Button Command2{this, "Command2", "&More", {120, 6240, 1215, 255}};
    ui::Button Command3{this, "Command3", "Credit Card", {360, 2160, 1095, 375}};
    ui::Button Command4{this, "Command4", "Cash", {1560, 2160, 1095, 375}};
    ui::TextBox Text1{this, "Text1", {840, 4680, 2055, 375}};
    ui::Button Command5{this, "Command5", "Say it", {3240, 4680, 855, 375}};

private:
    void close();
    void more();
    void firstTicketButton();
    void secondTicketButton();
    void sayIt();
};

// Writes the first page (and the second, when given) and shows the box. The
// opener then sets the buttons its conversation needs.
Conv& OpenConversation(const std::string& page1, std::optional<std::string> page2 = std::nullopt);

// The final answer is right when it is "074" or reads as a number equal to 74.
bool IsRightAnswer(const std::string& answer);
// Reads a decimal number: blanks, an optional sign, digits with an optional
// fraction and exponent, blanks. Anything else, or an overflow, is no number.
std::optional<double> ParseDecimal(const std::string& text);
