// Layout clock: what laying out the game's texts costs, side by side with
// Qt's own word wrapping, with which the windows measured and drew their
// texts before they broke the lines themselves.
//
//   quorvale-layoutclock [--rounds N] SCENARIO...
//
// Every text the windows meet is gathered: the design texts of every window,
// and the texts of every label, button and option button and of every
// message box while the scenario files play headless with the Qt front end
// drawing along (offscreen). Each is then laid out as a window meets it for
// the first time, nothing remembered: in turn by Qt (QFontMetrics::
// boundingRect with Qt::TextWordWrap) and by the game (layOutText), N rounds
// (15), and the medians are compared: every text at the width of its box, at
// four box widths, one by one, and the longest texts.
#include <QApplication>
#include <QFontMetrics>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "frame/Windows.h"
#include "headless/HeadlessHost.h"
#include "headless/Scenario.h"
#include "qt/Fonts.h"
#include "qt/FrontEnd.h"
#include "qt/TextLayout.h"
#include "qt/Widgets.h"
#include "scenes/Scenes.h"
#include "ui/App.h"

namespace {

using Clock = std::chrono::steady_clock;

// A text as a window lays it out: in a font, across a width, with flags.
struct Text {
    QFont font;
    QString text;
    int width;
    int flags;
};

class Texts {
public:
    void add(const QFont& font, const QString& text, int width, int flags) {
        if (text.isEmpty()) return;
        all_.try_emplace({font.key(), text, width, flags}, Text{font, text, width, flags});
    }
    // The texts of every label, button and option button of a window, as
    // each was fitted last.
    void addWidgets(const QWidget& window) {
        using namespace qtfront;
        for (const GameLabel* l : window.findChildren<GameLabel*>()) addFitted(*l);
        for (const CaptionButton* b : window.findChildren<CaptionButton*>()) addFitted(*b);
        for (const CaptionOption* o : window.findChildren<CaptionOption*>()) addFitted(*o);
    }
    template <class Widget>
    void addFitted(const Widget& w) {
        add(w.fitted().font, w.fitted().text, w.fitted().box.width(), Widget::kFlags);
    }
    void addBox(const std::string& message) {
        const QString text = QString::fromStdString(message);
        const QFont font = QApplication::font();
        add(font, text, qtfront::MessageBox::textWidth(font, text), Qt::TextWordWrap);
    }
    std::vector<Text> list() const {
        std::vector<Text> out;
        for (const auto& [key, t] : all_) out.push_back(t);
        return out;
    }

private:
    std::map<std::tuple<QString, QString, int, int>, Text> all_;
};

// Plays along with a scenario: the front end draws every step, and the texts
// are gathered after each.
class Gatherer : public ScenarioWatch {
public:
    Gatherer(qtfront::QtHost& drawingHost, Texts& texts) : drawingHost_(drawingHost), texts_(texts) {}

    void started(ui::App& app, HeadlessHost& host) override {
        app_ = &app;
        host_ = &host;
        fe_ = std::make_unique<qtfront::FrontEnd>(app, drawingHost_);
        app.onChanged = [this, draw = app.onChanged] {
            draw();
            gather();
        };
    }
    void finished() override {
        gather();
        fe_.reset();
    }

private:
    void gather() {
        for (ui::Window* w : app_->zOrder()) {
            if (const qtfront::WindowView* view = fe_->view(w->name())) texts_.addWidgets(*view);
        }
        for (const HeadlessHost::Box& box : host_->boxes) texts_.addBox(box.text);
    }

    qtfront::QtHost& drawingHost_;
    Texts& texts_;
    ui::App* app_ = nullptr;
    HeadlessHost* host_ = nullptr;
    std::unique_ptr<qtfront::FrontEnd> fe_;
};

volatile int g_sink = 0;

double microseconds(Clock::time_point from) {
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

double byQt(const Text& t) {
    const Clock::time_point start = Clock::now();
    const QRect r = QFontMetrics(t.font).boundingRect(QRect(0, 0, t.width, 100000), t.flags, t.text);
    const double us = microseconds(start);
    g_sink = g_sink + r.height();
    return us;
}

double byGame(const Text& t) {
    const Clock::time_point start = Clock::now();
    const qtfront::LaidOut laid = qtfront::layOutText(t.font, t.text, t.width, t.flags);
    const double us = microseconds(start);
    g_sink = g_sink + laid.bounds.height();
    return us;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Medians of each text, in turn by Qt and by the game.
struct Timed {
    std::vector<double> qt, game;
};
Timed timeEach(const std::vector<Text>& texts, int rounds) {
    std::vector<std::vector<double>> qt(texts.size()), game(texts.size());
    for (int r = 0; r < rounds; ++r) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Which goes first changes from round to round.
            if (r % 2) {
                qt[i].push_back(byQt(texts[i]));
                game[i].push_back(byGame(texts[i]));
            } else {
                game[i].push_back(byGame(texts[i]));
                qt[i].push_back(byQt(texts[i]));
            }
        }
    }
    Timed t;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        t.qt.push_back(median(qt[i]));
        t.game.push_back(median(game[i]));
    }
    return t;
}

double sum(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return s;
}

std::string shortened(const QString& text) {
    QString s = text.simplified();
    if (s.size() > 48) s = s.left(45) + "...";
    return s.toStdString();
}

void printTotal(const char* what, const Timed& t) {
    std::printf("  %-34s %9.2f ms %9.2f ms %7.2fx\n", what, sum(t.qt) / 1000, sum(t.game) / 1000,
                sum(t.game) / sum(t.qt));
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 15;
    std::vector<std::string> scenarios;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else {
            scenarios.push_back(a);
        }
    }
    if (scenarios.empty()) {
        std::fprintf(stderr, "usage: %s [--rounds N] SCENARIO...\n", argv[0]);
        return 2;
    }
    QApplication qapp(argc, argv);
    qtfront::QtHost drawingHost;
    Texts texts;
    {
        HeadlessHost host;
        ui::App app(host);
        registerGameWindows(app);
        qtfront::FrontEnd fe(app, drawingHost);
        for (const std::string& name : app.registeredNames()) {
            std::unique_ptr<ui::Window> w = app.design(name);
            texts.addWidgets(*fe.viewOf(*w));
        }
    }
    int played = 0;
    for (const std::string& path : scenarios) {
        Gatherer gatherer(drawingHost, texts);
        const ScenarioOutcome outcome = runScenarioFile(path, &gatherer);
        if (!outcome.passed) {
            std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), outcome.line, outcome.message.c_str());
            return 1;
        }
        ++played;
    }
    const std::vector<Text> own = texts.list();
    std::vector<Text> widths;
    for (const Text& t : own) {
        for (int w : {100, 200, 300, 450}) widths.push_back({t.font, t.text, w, t.flags});
    }
    std::printf("Laying out %zu texts of the game (%d scenarios and every window's design), %d rounds, medians\n",
                own.size(), played, rounds);
    const Timed atOwn = timeEach(own, rounds);
    const Timed atFour = timeEach(widths, rounds);
    std::printf("  %-34s %12s %12s %8s\n", "", "Qt's wrap", "the game's", "ratio");
    printTotal("every text at the width of its box", atOwn);
    printTotal("every text at 100, 200, 300, 450 px", atFour);

    std::vector<double> ratios;
    std::size_t worst = 0;
    for (std::size_t i = 0; i < own.size(); ++i) {
        ratios.push_back(atOwn.game[i] / atOwn.qt[i]);
        if (ratios.back() > ratios[worst]) worst = i;
    }
    std::vector<double> sorted = ratios;
    std::sort(sorted.begin(), sorted.end());
    std::printf("  text by text: median %.2fx, 90%% at most %.2fx, the most %.2fx (\"%s\", %.1f us by Qt)\n",
                median(ratios), sorted[sorted.size() * 9 / 10], ratios[worst], shortened(own[worst].text).c_str(),
                atOwn.qt[worst]);

    std::vector<std::size_t> longest(own.size());
    for (std::size_t i = 0; i < own.size(); ++i) longest[i] = i;
    std::sort(longest.begin(), longest.end(), [&](std::size_t a, std::size_t b) {
        return own[a].text.size() > own[b].text.size();
    });
    std::printf("  the longest texts, at the width of their box:\n");
    for (std::size_t k = 0; k < std::min<std::size_t>(8, longest.size()); ++k) {
        const std::size_t i = longest[k];
        std::printf("    %5lld chars %4d px %9.3f ms %9.3f ms %7.2fx  \"%s\"\n",
                    static_cast<long long>(own[i].text.size()), own[i].width, atOwn.qt[i] / 1000,
                    atOwn.game[i] / 1000, ratios[i], shortened(own[i].text).c_str());
    }
    return 0;
}
