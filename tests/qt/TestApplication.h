#pragma once

#include <QApplication>

// The Qt application of one test. Its command line lives as long as it does,
// as Qt requires.
template <class Application = QApplication>
class TestApplication {
public:
    TestApplication() : app_(argc_, argv_) {}

private:
    int argc_ = 1;
    char arg0_[18] = "quorvale-qt-tests";
    char* argv_[2] = {arg0_, nullptr};
    Application app_;
};
