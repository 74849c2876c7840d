#include "qt/FrontEnd.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <chrono>

#include "qt/Fonts.h"
#include "qt/Widgets.h"

namespace qtfront {

namespace {

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

int px(int twips) { return twips / ui::kTwipsPerPixel; }

QColor colorOf(const ui::Rgb& c) { return QColor(c.r, c.g, c.b); }

Qt::CursorShape cursorFor(ui::Pointer p) {
    switch (p) {
        case ui::Pointer::UpArrow: return Qt::UpArrowCursor;
        case ui::Pointer::Default: break;
    }
    return Qt::ArrowCursor;
}

// Alt held with a key that types a character (Ctrl and the logo key not held):
// on the game's windows it presses an access key or nothing, and never types.
bool isAltCombination(const QKeyEvent& k) {
    const Qt::KeyboardModifiers mods = k.modifiers();
    if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::MetaModifier))) return false;
    return !k.text().isEmpty() && k.text().at(0).isPrint();
}

// The letter or digit of an access key, lower-cased; 0 for any other key.
char accessLetter(const QKeyEvent& k) {
    if (k.key() >= Qt::Key_A && k.key() <= Qt::Key_Z) return static_cast<char>('a' + (k.key() - Qt::Key_A));
    if (k.key() >= Qt::Key_0 && k.key() <= Qt::Key_9) return static_cast<char>('0' + (k.key() - Qt::Key_0));
    return 0;
}

// How long after the game's own steps an activation on the screen still
// counts as their echo (the window manager's answer to a click, a raise or an
// unmapped window) rather than as the player's choice.
constexpr std::int64_t kSettleMs = 600;
// How long an activation the front end asked for is waited for.
constexpr std::int64_t kAskedMs = 3000;
// How long after the first paint the front end makes what the game needs
// later (the first paint goes out, and its measures are taken, undisturbed).
constexpr int kPrepareAfterMs = 100;

}  // namespace

QRect gameArea() {
    const QSize area(640, 480);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return QRect(QPoint(0, 0), area);
    QRect g = screen->geometry();
    return QRect(g.x() + std::max(0, (g.width() - area.width()) / 2),
                 g.y() + std::max(0, (g.height() - area.height()) / 2), area.width(), area.height());
}

// --- Host --------------------------------------------------------------------------

QtHost::QtHost() {
    clock_.start();
    seedRandom();
}

QtHost::~QtHost() = default;

void QtHost::prepareBox() {
    if (box_) return;
    box_ = std::make_unique<MessageBox>();
    // A message in the application's font, with each of the icons: the font
    // and the icons are set up now rather than at the first message.
    for (MessageBox::Icon icon : {MessageBox::Icon::Exclamation, MessageBox::Icon::Critical,
                                  MessageBox::Icon::Information}) {
        box_->setMessage("Quorvale", "Quorvale", icon);
    }
    box_->adjustSize();
    box_->winId();
}

void QtHost::messageBox(const std::string& title, const std::string& text, ui::BoxIcon icon) {
    if (boxHook) {
        boxHook(title, text, icon);
        return;
    }
    MessageBox::Icon shown = MessageBox::Icon::None;
    switch (icon) {
        case ui::BoxIcon::Information: shown = MessageBox::Icon::Information; break;
        case ui::BoxIcon::Exclamation: shown = MessageBox::Icon::Exclamation; break;
        case ui::BoxIcon::Critical: shown = MessageBox::Icon::Critical; break;
        case ui::BoxIcon::None: break;
    }
    prepareBox();
    // A message shown while another is up (a box from a box's own step)
    // gets a box of its own.
    std::unique_ptr<MessageBox> another;
    MessageBox* box = box_.get();
    if (box->isVisible()) {
        another = std::make_unique<MessageBox>();
        box = another.get();
    }
    box->setMessage(qs(title), qs(text), shown);
    box->adjustSize();
    QRect r(QPoint(0, 0), box->size());
    r.moveCenter(gameArea().center());
    box->move(r.topLeft());
    box->exec();
}

ui::SoundResult QtHost::playSound(const std::string& path, bool wait) {
    // While a waited sound plays, the windows keep repainting; clicks, keys and
    // timer ticks find the game busy and are dropped (a tick that fell due runs
    // once the handler has returned).
    return player_.play(path, wait, [] { QCoreApplication::processEvents(); });
}

void QtHost::stopSound() { player_.stop(); }

// The top 53 bits of a draw make a double in [0, 1) exactly: it can never be 1,
// which a distribution rounding to the nearest double may give.
double QtHost::random() { return static_cast<double>(rng_() >> 11) * 0x1.0p-53; }

// Seeded from a clock of nanoseconds and a count of seedings, so that two
// seedings within one tick of the clock still give different draws.
void QtHost::seedRandom() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    ++seedings_;
    std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) >> 32),
                      seedings_};
    rng_.seed(seq);
}

void QtHost::endProgram() {
    ended_ = true;
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(0);
}

// --- Windows ---------------------------------------------------------------------------

WindowView::WindowView(FrontEnd& fe, ui::Window& w) : QWidget(nullptr), fe_(fe), name_(w.name()), serial_(w.serial()) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The game draws its own title bars: a window manager's would offer
    // buttons the game's windows do not have. The layouts are fixed in size.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowRole(qs(name_));
    QPixmap icon = w.hasIcon ? QPixmap::fromImage(fe.picture({"icon", 32, 32}).image()) : QPixmap();
    if (!icon.isNull()) setWindowIcon(QIcon(icon));
    std::string window = name_;
    title_ = new TitleBar(this, icon, w.controlBox, [this, window] {
        fe_.act([this, window] { return fe_.app().close(window); });
    });
    build(w);
}

QWidget* WindowView::clientArea() const { return client_; }

void WindowView::build(ui::Window& w) {
    const std::string window = w.name();
    bool hasMenus = false;
    for (ui::Control* c : w.controls()) hasMenus |= c->kind() == ui::Kind::Menu;
    if (hasMenus) menuBar_ = new QMenuBar(this);

    client_ = new PictureWidget(this, w.onClick ? std::function<void()>([this, window] {
        fe_.act([this, window] { return fe_.app().clickWindow(window); });
    })
                                                 : std::function<void()>());
    if (w.picture.isSet()) client_->picture = fe_.picture(w.picture);
    if (w.backColor.isSet()) client_->background = colorOf(w.backColor);
    client_->setAutoFillBackground(!w.backColor.isSet());

    // Children of each container, to stack them once all exist.
    std::map<QWidget*, std::vector<std::pair<ui::Control*, QWidget*>>> byParent;

    for (ui::Control* c : w.controls()) {
        const std::string control = c->name();
        auto clicked = [this, window, control] {
            fe_.act([this, window, control] { return fe_.app().click(window, control); });
        };
        if (c->kind() == ui::Kind::Menu) {
            menus_[control] = menuBar_->addMenu(qs(c->Caption));
            continue;
        }
        if (c->kind() == ui::Kind::MenuItem) {
            QMenu* menu = menus_.at(c->container()->name());
            QAction* a = menu->addAction(qs(c->Caption));
            const std::string& sc = static_cast<ui::MenuItem*>(c)->shortcut;
            if (!sc.empty()) a->setShortcut(QKeySequence(qs(sc)));
            a->setShortcutContext(Qt::WindowShortcut);
            QObject::connect(a, &QAction::triggered, this, clicked);
            actions_[control] = a;
            continue;
        }
        if (c->kind() == ui::Kind::Timer) continue;

        QWidget* parent = client_;
        if (c->container()) parent = widgets_.at(c->container()->name());
        QWidget* widget = nullptr;
        const QFont font = GameFonts::fontFor(c->font, w.font);
        switch (c->kind()) {
            case ui::Kind::Button: {
                auto* b = new CaptionButton(parent);
                b->setBaseFont(font);
                QObject::connect(b, &QPushButton::clicked, this, clicked);
                widget = b;
                break;
            }
            case ui::Kind::Label: {
                auto* l = new GameLabel(parent, clicked);
                l->setBaseFont(font);
                bool transparent = static_cast<ui::Label*>(c)->transparent;
                l->setAutoFillBackground(!transparent);
                QPalette pal = l->palette();
                if (c->foreColor.isSet()) pal.setColor(QPalette::WindowText, colorOf(c->foreColor));
                if (c->backColor.isSet()) pal.setColor(QPalette::Window, colorOf(c->backColor));
                l->setPalette(pal);
                widget = l;
                break;
            }
            case ui::Kind::Image:
            case ui::Kind::PictureBox: {
                auto* p = new PictureWidget(parent, clicked);
                p->picture = fe_.picture(c->picture);
                widget = p;
                break;
            }
            case ui::Kind::TextBox: {
                auto* e = new QLineEdit(parent);
                QObject::connect(e, &QLineEdit::textEdited, this, [this, window, control](const QString& text) {
                    fe_.act([this, window, control, text] {
                        return fe_.app().type(window, control, text.toStdString());
                    });
                });
                e->setFont(font);
                widget = e;
                break;
            }
            case ui::Kind::Option: {
                auto* r = new CaptionOption(parent);
                r->setAutoExclusive(false);
                r->setBaseFont(font);
                QObject::connect(r, &QRadioButton::clicked, this, clicked);
                widget = r;
                break;
            }
            case ui::Kind::Frame:
                widget = new QGroupBox(parent);
                widget->setFont(font);
                break;
            default:
                continue;
        }
        if (c->pointer != ui::Pointer::Default) widget->setCursor(cursorFor(c->pointer));
        widgets_[control] = widget;
        byParent[parent].emplace_back(c, widget);
    }

    // The control listed first lies in front; buttons, boxes and frames lie
    // above labels and images.
    for (auto& [parent, children] : byParent) {
        for (bool windowed : {false, true}) {
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                if (it->first->isWindowed() == windowed) it->second->raise();
            }
        }
    }
}

void WindowView::syncFrom(ui::Window& w) {
    setWindowTitle(qs(w.Caption));
    int top = 0;
    QSize client(px(w.Width), px(w.Height));
    title_->setVisible(w.hasTitleBar());
    if (w.hasTitleBar()) {
        title_->setCaption(qs(w.Caption));
        title_->setGeometry(0, 0, client.width(), TitleBar::kHeight);
        top += TitleBar::kHeight;
    }
    if (menuBar_) {
        int menuHeight = menuBar_->sizeHint().height();
        menuBar_->setGeometry(0, top, client.width(), menuHeight);
        top += menuHeight;
    }
    client_->setGeometry(0, top, client.width(), client.height());
    setFixedSize(client.width(), client.height() + top);
    // The player may have moved the window by its title bar: it stays there
    // until the game places it anew.
    QPoint place = gameArea().topLeft() + QPoint(px(w.Left), px(w.Top));
    if (place != placed_) {
        move(place);
        placed_ = place;
    }

    for (ui::Control* c : w.controls()) {
        if (auto a = actions_.find(c->name()); a != actions_.end()) {
            a->second->setText(qs(c->Caption));
            a->second->setEnabled(c->Enabled);
            a->second->setVisible(c->Visible);
            continue;
        }
        if (auto m = menus_.find(c->name()); m != menus_.end()) {
            m->second->setTitle(qs(c->Caption));
            m->second->setEnabled(c->Enabled);
            continue;
        }
        QWidget* widget = widgetFor(c->name());
        if (!widget) continue;
        widget->setGeometry(px(c->Left), px(c->Top), px(c->Width), px(c->Height));
        widget->setEnabled(c->Enabled);
        QString caption = qs(c->Caption);
        switch (c->kind()) {
            case ui::Kind::Button:
                static_cast<CaptionButton*>(widget)->setCaption(caption);
                break;
            case ui::Kind::Label:
                static_cast<GameLabel*>(widget)->setCaption(caption);
                break;
            case ui::Kind::TextBox: {
                auto* e = static_cast<QLineEdit*>(widget);
                if (e->text() != qs(c->Text)) e->setText(qs(c->Text));
                break;
            }
            case ui::Kind::Option: {
                auto* r = static_cast<CaptionOption*>(widget);
                r->setCaption(caption);
                r->setChecked(static_cast<ui::OptionButton*>(c)->value());
                break;
            }
            case ui::Kind::Frame:
                static_cast<QGroupBox*>(widget)->setTitle(caption);
                break;
            default:
                break;
        }
        widget->setVisible(c->Visible);
    }
    makeRoomForText(w);
    refitTexts();
}

// Labels may overlap: a label in front covers the one behind it with its box.
// Where the front one's text ends below the top of the text behind (a long
// page, a long name), the text behind is drawn below the end of the text in
// front; where it ends above, an opaque box in front stops at the text behind.
// The layer keeps the positions the game set; only the drawing makes room.
void WindowView::makeRoomForText(ui::Window& w) {
    struct Item {
        ui::Control* control;
        GameLabel* label;
        QRect box;  // where it is drawn
    };
    std::map<QWidget*, std::vector<Item>> byParent;
    for (ui::Control* c : w.controls()) {
        if (c->kind() != ui::Kind::Label || !c->Visible) continue;
        auto* l = static_cast<GameLabel*>(widgetFor(c->name()));
        byParent[l->parentWidget()].push_back({c, l, l->geometry()});
    }
    auto textHeight = [](const Item& it, const QFont& font) {
        if (it.label->lines().isEmpty()) return 0;
        return textBounds(font, it.label->lines(), it.box.width(), GameLabel::kFlags, WideWords::Overflow).height();
    };
    for (auto& [parent, items] : byParent) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            Item& front = items[i];
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                Item& behind = items[j];
                bool side = front.box.left() < behind.box.right() && behind.box.left() < front.box.right();
                if (!side || front.box.top() > behind.box.top()) continue;
                if (behind.label->lines().isEmpty()) continue;
                int textEnd = front.box.top() + textHeight(front, front.label->baseFont());
                if (textEnd > behind.box.top()) {
                    // Move the text behind down, keeping its bottom unless its
                    // text needs more.
                    int bottom = behind.box.bottom() + 1;
                    behind.box.setTop(textEnd);
                    int need = textHeight(behind, behind.label->baseFont());
                    behind.box.setHeight(std::max(bottom - textEnd, need));
                    front.box.setHeight(std::max(front.box.height(), textEnd - front.box.top()));
                }
                // An opaque box in front would paint over the text behind.
                if (front.label->autoFillBackground() && front.box.bottom() >= behind.box.top()) {
                    front.box.setBottom(behind.box.top() - 1);
                }
            }
        }
        for (Item& it : items) {
            if (it.label->geometry() != it.box) it.label->setGeometry(it.box);
        }
    }
    // A label whose last line reaches a pixel or two below its box (into the
    // space under the letters) is drawn that much taller rather than cut.
    for (ui::Control* c : w.controls()) {
        if (c->kind() != ui::Kind::Label) continue;
        auto* l = static_cast<GameLabel*>(widgetFor(c->name()));
        if (l->lines().isEmpty()) continue;
        int need = textBounds(l->baseFont(), l->lines(), l->width(), GameLabel::kFlags, WideWords::Overflow).height();
        if (need > l->height() && need - l->height() <= QFontMetrics(l->baseFont()).descent()) {
            l->resize(l->width(), need);
        }
    }
}

// A widget that is not shown gets its resize only when it is shown: fit the
// texts to their boxes now.
void WindowView::refitTexts() {
    for (auto& [name, widget] : widgets_) {
        if (auto* l = dynamic_cast<GameLabel*>(widget)) l->refit();
        if (auto* b = dynamic_cast<CaptionButton*>(widget)) b->refit();
        if (auto* o = dynamic_cast<CaptionOption*>(widget)) o->refit();
    }
}

bool WindowView::event(QEvent* e) {
    if (e->type() == QEvent::Paint) fe_.windowPainted();
    return QWidget::event(e);
}

void WindowView::closeEvent(QCloseEvent* e) {
    // Only windows with a close box can be closed by the player.
    e->ignore();
    if (fe_.app().ended()) {
        e->accept();
        return;
    }
    ui::Window* w = fe_.app().loaded(name_);
    if (w && w->controlBox) {
        std::string window = name_;
        fe_.act([this, window] { return fe_.app().close(window); });
    }
}

// Enter presses the window's default button; keys that the controls leave
// (a text box passes Enter on) arrive here.
void WindowView::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        std::string window = name_;
        fe_.act([this, window] { return fe_.app().key(window, "Enter"); });
        return;
    }
    QWidget::keyPressEvent(e);
}

void WindowView::openMenu(const std::string& menu) {
    auto it = menus_.find(menu);
    if (it == menus_.end()) return;
    QMenu* m = it->second;
    menuBar_->setActiveAction(m->menuAction());
    // As the keyboard opens a menu: its first item is marked.
    for (QAction* a : m->actions()) {
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
            m->setActiveAction(a);
            break;
        }
    }
}

void WindowView::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange) {
        title_->update();
        if (isActiveWindow()) fe_.windowActivated(name_);
    }
    QWidget::changeEvent(e);
}

// --- Front end -----------------------------------------------------------------------

FrontEnd::FrontEnd(ui::App& app, QtHost& host) : app_(app), host_(host), pictures_(QUORVALE_RENDERED_PICTURES_DIR) {
    GameFonts::load();
    clock_.start();
    tick_.setSingleShot(true);
    QObject::connect(&tick_, &QTimer::timeout, this, [this] { act([] { return std::string(); }); });
    // The layer asks for the screen to be brought up to date after each
    // handler and before each box. Within a player action only the boxes
    // need it: the action brings it up to date once, after its ticks.
    app_.onChanged = [this] {
        if (!acting_ || app_.busy()) sync();
    };
}

FrontEnd::~FrontEnd() {
    app_.onChanged = nullptr;
    for (auto& [name, v] : views_) delete v.data();
    // Widgets retired while their own event ran wait for the event loop, which
    // may not run again once the game is over.
    for (const QPointer<WindowView>& v : retired_) delete v.data();
}

WindowView* FrontEnd::view(const std::string& window) const {
    auto it = views_.find(window);
    return it == views_.end() ? nullptr : it->second.data();
}

QWidget* FrontEnd::windowWidget(const std::string& window) const { return view(window); }

QWidget* FrontEnd::controlWidget(const std::string& window, const std::string& control) const {
    WindowView* v = view(window);
    return v ? v->widgetFor(control) : nullptr;
}

std::unique_ptr<WindowView> FrontEnd::viewOf(ui::Window& w) {
    auto v = std::make_unique<WindowView>(*this, w);
    v->syncFrom(w);
    return v;
}

void FrontEnd::sync() {
    if (app_.ended()) return;
    std::erase_if(retired_, [](const QPointer<WindowView>& v) { return v.isNull(); });
    // Windows unloaded, or unloaded and loaded afresh, lose their widgets.
    for (auto it = views_.begin(); it != views_.end();) {
        ui::Window* w = app_.loaded(it->first);
        if (!it->second || !w || w->serial() != it->second->serial()) {
            if (it->second) {
                it->second->hide();
                it->second->deleteLater();
                retired_.push_back(it->second);
            }
            it = views_.erase(it);
        } else {
            ++it;
        }
    }
    for (ui::Window* w : app_.zOrder()) {
        if (!w->isVisible()) {
            if (WindowView* v = view(w->name())) v->hide();
            continue;
        }
        WindowView* v = view(w->name());
        if (!v) {
            v = new WindowView(*this, *w);
            views_[w->name()] = v;
            watchInput(v);
        }
        v->syncFrom(*w);
        v->show();
    }
    restack();
}

void FrontEnd::restack() {
    std::vector<WindowView*> shown;
    std::vector<std::string> order;
    for (ui::Window* w : app_.zOrder()) {
        if (!w->isVisible()) continue;
        if (WindowView* v = view(w->name())) {
            shown.push_back(v);
            order.push_back(w->name());
        }
    }
    // Whenever the layer raised a window, not only when its order changed: a
    // window the game shows comes forward even where the screen's order had
    // drifted from the layer's (a window manager raising the clicked window).
    // Nothing is raised between the game's steps, so a game in the background
    // of the desktop stays there.
    if (order == stackedOrder_ && app_.raises() == stackedRaises_) return;
    stackedOrder_ = order;
    stackedRaises_ = app_.raises();
    // (The offscreen platform has no stacking to set.)
    static const bool stacks = QGuiApplication::platformName() != "offscreen";
    if (stacks) {
        for (WindowView* v : shown) v->raise();
    }
    if (!shown.empty()) {
        WindowView* front = shown.back();
        if (QApplication::activeWindow() != front) {
            asked_[front->name()] = clock_.elapsed() + kAskedMs;
            front->activateWindow();
        }
    }
    settledAt_ = clock_.elapsed() + kSettleMs;
}

void FrontEnd::watchInput(WindowView* v) {
    v->winId();  // the native window exists from now on
    if (QWindow* handle = v->windowHandle()) handle->installEventFilter(this);
}

// What reaches a game window's native window before its widgets: Alt with a
// key is the layer's (access keys); a press of the player's mouse raises the
// window before anything else happens, as a click does in the layer, and the
// screen follows at once.
bool FrontEnd::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (isAltCombination(*k)) {
            for (auto& [name, v] : views_) {
                if (!v || v->windowHandle() != watched) continue;
                // Taken here, the key reaches none of Qt's own shortcuts (which
                // cycle between a button and a menu of one letter) and no text box.
                e->accept();
                if (e->type() == QEvent::KeyPress) accessKey(name, accessLetter(*k));
                return true;
            }
        }
    }
    if (e->type() == QEvent::MouseButtonPress && !app_.busy() && !app_.ended()) {
        for (auto& [name, v] : views_) {
            if (v && v->windowHandle() == watched) {
                app_.raise(name);
                restack();
                break;
            }
        }
    }
    return QObject::eventFilter(watched, e);
}

// Alt with a letter: the window's menu of that access key opens, or its
// button of that key is pressed; any other key does nothing.
void FrontEnd::accessKey(const std::string& window, char letter) {
    if (!letter) return;
    bool pressed = false;  // not while a handler runs
    act([&] {
        pressed = true;
        return app_.key(window, std::string("Alt+") + letter);
    });
    ui::Control* menu = app_.openMenu();
    if (!pressed) return;
    if (!menu || menu->window().name() != window) return;
    if (WindowView* v = view(window)) v->openMenu(menu->name());
}

// Once the first window is on the screen, the message box is made while the
// player looks at it: the first message comes up as fast as the others.
void FrontEnd::windowPainted() {
    if (painted_) return;
    painted_ = true;
    QTimer::singleShot(kPrepareAfterMs, this, [this] { host_.prepareBox(); });
}

// The window manager made a window active. The player's own choice (a key of
// the window manager, a task bar) raises it in the layer; an activation that
// the front end asked for, or that follows the game's own steps (a click and
// its handler, a window unloaded), does not reorder the layer.
void FrontEnd::windowActivated(const std::string& window) {
    if (app_.busy() || app_.ended()) return;
    const std::int64_t now = clock_.elapsed();
    if (auto it = asked_.find(window); it != asked_.end()) {
        bool expected = now < it->second;
        asked_.erase(it);
        if (expected) return;
    }
    if (now < settledAt_) return;
    ui::Window* front = app_.front();
    if (front && front->name() == window) return;
    app_.raise(window);
    restack();
}

void FrontEnd::act(const std::function<std::string()>& action) {
    if (app_.busy() || app_.ended() || acting_) return;
    acting_ = true;
    struct Done {
        bool& acting;
        ~Done() { acting = false; }
    } done{acting_};
    try {
        action();
        app_.runDueTimers();
    } catch (const std::exception& e) {
        // A fault of the game itself: tell the player instead of closing the
        // game under them.
        sync();
        host_.messageBox("Quorvale", std::string("The game met a fault of its own (") + e.what() + ").",
                         ui::BoxIcon::Critical);
    }
    sync();
    scheduleTick();
}

void FrontEnd::scheduleTick() {
    tick_.stop();
    if (app_.ended()) return;
    if (auto due = app_.nextDue()) {
        tick_.start(static_cast<int>(std::max<std::int64_t>(0, *due - app_.now())));
    }
}

}  // namespace qtfront
