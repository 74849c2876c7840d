// Quorvale: Sablemere, a point-and-click spy adventure.
#include <QApplication>

#include "frame/Windows.h"
#include "scenes/Scenes.h"
#include "qt/Fonts.h"
#include "qt/FrontEnd.h"

int main(int argc, char** argv) {
    qtfront::GameFonts::prepare();
    QApplication qapp(argc, argv);
    qapp.setApplicationName("Quorvale");
    // The game often unloads one window before it shows the next, so for a moment none may be
    // open; Qt must not take that for the end of the program.
    qapp.setQuitOnLastWindowClosed(false);

    qtfront::QtHost host;
    ui::App app(host);
    registerGameWindows(app);
    qtfront::FrontEnd frontEnd(app, host);
    frontEnd.act([&] {
        startGame(app);
        return std::string();
    });
    if (app.ended()) return 0;
    return qapp.exec();
}
