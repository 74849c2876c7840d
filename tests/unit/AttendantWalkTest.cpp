// When the flight's rooms seed the generator, which scenarios cannot see: the
// aisle and the corridor on every entry, the seat only when the attendant
// stands there; a room draws once, and only when she is in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawLogHost.h"
#include "frame/GameState.h"
#include "frame/Windows.h"
#include "scenes/Scenes.h"
#include "ui/App.h"

TEST(AttendantWalk, RoomsSeedAndDrawOnEntry) {
    struct Case {
        int room;
        std::int16_t attendantPos;
        std::vector<std::string> draws;
    };
    const std::vector<Case> cases = {
        {22, 2, {"seed", "draw"}}, {22, 3, {"seed"}},
        {23, 3, {"seed", "draw"}}, {23, 2, {}},
        {24, 4, {"seed", "draw"}}, {24, 1, {"seed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Form" + std::to_string(c.room) + " with AttendantPos " + std::to_string(c.attendantPos));
        DrawLogHost host;
        ui::App app(host);
        registerGameWindows(app);
        startGame(app);
        app.unload("Form31");
        GameState.CurRoom = static_cast<std::int16_t>(c.room);
        GameState.AttendantPos = c.attendantPos;
        host.draws.clear();
        app.show("Form" + std::to_string(c.room));
        EXPECT_EQ(host.draws, c.draws);
    }
}
