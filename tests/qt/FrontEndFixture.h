#pragma once

#include <gtest/gtest.h>

#include "TestApplication.h"
#include "qt/FrontEnd.h"
#include "ui/App.h"

// The real host and a front end over a window layer of its own: the game's
// fonts are loaded, and no message box blocks (each is passed over).
class FrontEndFixture : public ::testing::Test {
protected:
    FrontEndFixture() : app(host), fe(app, host) {
        host.boxHook = [](const std::string&, const std::string&, ui::BoxIcon) {};
    }
    TestApplication<> qapp;
    qtfront::QtHost host;
    ui::App app;
    qtfront::FrontEnd fe;
};
