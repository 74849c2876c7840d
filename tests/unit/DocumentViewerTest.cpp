// The document viewer's three layouts and the window it keeps for any other
// paper number; Look on a paper in the Inventory lays the viewer out afresh.
#include <gtest/gtest.h>

#include "frame/Con.h"
#include "frame/GameState.h"
#include "frame/Inven.h"
#include "frame/Windows.h"
#include "headless/HeadlessHost.h"
#include "scenes/Scenes.h"
#include "scenes/city/Form19.h"
#include "scenes/city/Form20.h"

namespace {

// What the viewer should look like for one value of DocShown: its window, which image shows,
// whether the translation button shows, and where the close button sits.
struct Layout {
    int docShown;
    ui::Rect window;
    bool image1, image2, image3, translate;
    int closeLeft, closeTop;
};

// The same as paper 1 but without its image. The number 0 is a placeholder that the test
// overwrites.
const Layout kDesign{0, {1590, 450, 5790, 6630}, false, false, false, true, 1320, 6360};
// Ordered by paper number, so paper n is found at index n - 1. Papers 2 and 3 have smaller
// windows, with the close button moved to fit and no translation.
const Layout kLayouts[] = {
    {1, {1590, 450, 5790, 6630}, true, false, false, true, 1320, 6360},
    {2, {2915, 2145, 2055, 3705}, false, true, false, false, 185, 2880},
    {3, {2915, 2145, 1920, 2775}, false, false, true, false, 120, 2040},
};

// The checks are non-fatal, so one run reports every wrong property, and the trace tells which
// paper number it was.
void expectLayout(const Form19& f, const Layout& l) {
    SCOPED_TRACE("DocShown " + std::to_string(l.docShown));
    EXPECT_EQ(f.Left, l.window.left);
    EXPECT_EQ(f.Top, l.window.top);
    EXPECT_EQ(f.Width, l.window.width);
    EXPECT_EQ(f.Height, l.window.height);
    EXPECT_EQ(f.Image1.Visible, l.image1);
    EXPECT_EQ(f.Image2.Visible, l.image2);
    EXPECT_EQ(f.Image3.Visible, l.image3);
    EXPECT_EQ(f.Command2.Visible, l.translate);
    EXPECT_TRUE(f.Command1.Visible);
    EXPECT_EQ(f.Command1.Left, l.closeLeft);
    EXPECT_EQ(f.Command1.Top, l.closeTop);
}

// Starts in room 1 with all three papers held and the inventory open, so look() can reach any of
// them.
class DocumentViewer : public ::testing::Test {
protected:
    DocumentViewer() : app(host) {
        registerGameWindows(app);
        startGame(app);
        app.unload("Form31");
        GameState.CurRoom = 1;
        GameState.HasPaper = 1;
        GameState.HasNote = 1;
        GameState.HasBodyNote = 1;
        app.show("Form1");
        app.show(Con::kName);
        app.show(Inven::kName);
    }
    Form19& viewer() {
        ui::Window* w = app.loaded(Form19::kName);
        EXPECT_NE(w, nullptr);
        return *static_cast<Form19*>(w);
    }
    // Looking takes two clicks, first the Look command in Con and then the paper in Inven. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void look(const char* paper) {
        ASSERT_EQ(app.click(Con::kName, "Command1"), "");
        ASSERT_EQ(app.click(Inven::kName, paper), "");
    }

    HeadlessHost host;
    ui::App app;
};

TEST_F(DocumentViewer, EachPaperHasItsLayout) {
    for (const Layout& l : kLayouts) {
        // The viewer is unloaded first, so that each layout is built from the design state and not
        // on top of the previous paper's.
        app.unload(Form19::kName);
        GameState.DocShown = static_cast<std::int16_t>(l.docShown);
        app.show(Form19::kName);
        expectLayout(viewer(), l);
        // The viewer opens over the room and must not count as one.
        EXPECT_EQ(GameState.CurRoom, 1);
    }
}

// Any other number shows no paper in the designed window, and the translation
// still works from it.
TEST_F(DocumentViewer, OtherNumbersShowTheDesignedWindow) {
    // Values on both sides of the valid range 1 to 3.
    for (int n : {0, 4, -1, 7}) {
        app.unload(Form19::kName);
        app.unload(Form20::kName);
        GameState.DocShown = static_cast<std::int16_t>(n);
        // Emptied, and Form20 unloaded above, so that the text and the window checked below can
        // only come from this click.
        GameState.DocText.clear();
        app.show(Form19::kName);
        Layout l = kDesign;
        l.docShown = n;
        expectLayout(viewer(), l);
        ASSERT_EQ(app.click(Form19::kName, "Command2"), "");
        ASSERT_TRUE(app.isLoaded(Form20::kName));
        EXPECT_EQ(static_cast<Form20*>(app.loaded(Form20::kName))->Label1.Caption, GameState.DocText);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(GameState.DocText.rfind("You translate it in your head:\n\nTo Istanbul Agent: ", 0), 0u);
    }
}

// Look on another paper opens the viewer again from its design state, in any
// order of the papers, with the text viewer left open beside it.
TEST_F(DocumentViewer, LookOnAnotherPaperReplacesTheLayout) {
    // Paper 1 is the one with a translation button, so it is used to open Form20, which then has
    // to survive every later look.
    look("Label6");
    ASSERT_EQ(app.click(Form19::kName, "Command2"), "");
    const char* papers[] = {"Label6", "Label7", "Label10"};
    // This order makes each of the six changes between two different papers once: 1-3, 3-2, 2-1,
    // 1-2, 2-3 and 3-1. The look above adds paper 1 followed by itself.
    const int order[] = {1, 3, 2, 1, 2, 3, 1};
    for (int n : order) {
        look(papers[n - 1]);
        EXPECT_EQ(GameState.DocShown, n);
        expectLayout(viewer(), kLayouts[n - 1]);
        EXPECT_EQ(app.front()->name(), Form19::kName);
        EXPECT_EQ(app.get<Con>().label.Caption, "Look");
        EXPECT_TRUE(app.isLoaded(Form20::kName));
    }
}

}  // namespace
