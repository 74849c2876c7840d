#pragma once

#include <cstdint>
#include <string>

#include "ui/App.h"

// The screen of the office computer: a menu of two programs, a Telnet login
// to the opponent's mission pages and an address directory searched by
// surname. Closing it after the pages have been read brings the phone call
// that sends the player after the briefcase.
class Form15 : public ui::Window {
public:
    static constexpr const char* kName = "Form15";
    Form15();
    void Load() override;

    ui::Button Command8{this, "Command8", "Back", {4920, 4440, 1335, 255}};
    ui::Button Command7{this, "Command7", "Mission Briefing", {2280, 2640, 1575, 255}};
    ui::Button Command6{this, "Command6", "Mission Background", {600, 2640, 1575, 255}};
    ui::Button Command5{this, "Command5", "Exit", {600, 480, 1455, 255}};
    ui::Button Command4{this, "Command4", "Enter", {4800, 840, 1455, 375}};
    ui::Button Command3{this, "Command3", "Address Directory", {2160, 480, 1815, 255}};
    ui::Button Command2{this, "Command2", "Telnet", {600, 480, 1575, 255}};
    ui::TextBox Text1{this, "Text1", {600, 840, 4095, 360}};
    ui::Button Command1{this, "Command1", "&Close", {2760, 5040, 1455, 255}};
    ui::Label Label2{this, "Label2", "", {600, 1320, 5775, 3375}};
    ui::Label Label1{this, "Label1", "Choose an option.", {600, 120, 5655, 495}};
    ui::Image Image1{this, "Image1", {0, 0, 7170, 5490}, {"Form15.Image1", 478, 366}};

private:
    void startProgram(std::int16_t mode, const std::string& prompt);
    void exitProgram();
    void enter();
    void login();
    void loginFailed(const std::string& message);
    void searchDirectory();
    void listRandomEntries();
    void readPage(const std::string& page);
    void backToWelcome();
    void close();
    static void phoneCall();

    // 0 the menu, 1 Telnet, 2 Address Directory.
    std::int16_t TermMode = 0;
};
