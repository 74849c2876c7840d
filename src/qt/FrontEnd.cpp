#include "qt/FrontEnd.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QSvgRenderer>
#include <QRegularExpression>
#include <chrono>

namespace qtfront {

namespace {

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

int px(int twips) { return twips / ui::kTwipsPerPixel; }

// The fonts the windows ask for are not on a Linux desktop; these free fonts
// come close.
QFont fontFor(const ui::Font& f, const ui::Font& windowFont) {
    const ui::Font& use = f.name.empty() ? windowFont : f;
    QString family = "Liberation Sans";
    if (use.name == "MS Serif" || use.name == "Modern No. 20" || use.name == "Engravers MT" ||
        use.name == "Times New Roman") {
        family = "Liberation Serif";
    } else if (use.name == "Eurostile") {
        family = "DejaVu Sans";
    }
    QFont font(family);
    font.setPointSizeF(use.size > 0 ? use.size : 8.25);
    font.setBold(use.bold);
    return font;
}

QColor colorOf(const ui::Rgb& c) { return QColor(c.r, c.g, c.b); }

// The stand-in fonts are wider than the ones the windows were laid out for:
// a caption that would not fit its control is drawn a little smaller instead
// of being cut off.
QFont fitted(QFont font, const QString& text, QSize box, bool wrap) {
    if (text.isEmpty() || box.isEmpty()) return font;
    QString shown = text;
    shown.remove(QRegularExpression("&(?!&)"));
    const int flags = wrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    for (double size = font.pointSizeF(); size > 5.5; size -= 0.25) {
        font.setPointSizeF(size);
        QRect need = QFontMetrics(font).boundingRect(QRect(0, 0, box.width(), 100000), flags, shown);
        if (need.width() <= box.width() && need.height() <= box.height()) break;
    }
    return font;
}

}  // namespace

// --- Host --------------------------------------------------------------------------

QtHost::QtHost() {
    clock_.start();
    seedRandom();
}

void QtHost::messageBox(const std::string& title, const std::string& text, ui::BoxIcon icon) {
    if (boxHook) {
        boxHook(title, text, icon);
        return;
    }
    QMessageBox box;
    box.setWindowTitle(qs(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(qs(text));
    switch (icon) {
        case ui::BoxIcon::Information: box.setIcon(QMessageBox::Information); break;
        case ui::BoxIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case ui::BoxIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case ui::BoxIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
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

// --- Control widgets -------------------------------------------------------------

// A widget that reports the player's left click (on release, inside it).
template <class Base>
class Clickable : public Base {
public:
    Clickable(QWidget* parent, std::function<void()> clicked) : Base(parent), clicked_(std::move(clicked)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint()) && clicked_) clicked_();
    }

private:
    std::function<void()> clicked_;
};

// A picture, a picture box or the client area of a window: paints its picture
// at its own size (cut off by the widget).
class PictureWidget : public Clickable<QWidget> {
public:
    using Clickable::Clickable;
    QPixmap pixmap;
    QColor background;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (background.isValid()) p.fillRect(rect(), background);
        if (!pixmap.isNull()) p.drawPixmap(0, 0, pixmap);
    }
};

using ClickLabel = Clickable<QLabel>;

// One window of the game on the screen.
class WindowView : public QWidget {
public:
    WindowView(FrontEnd& fe, ui::Window& w);
    void syncFrom(ui::Window& w);
    std::uint64_t serial() const { return serial_; }
    QWidget* widgetFor(const std::string& control) const {
        auto it = widgets_.find(control);
        return it == widgets_.end() ? nullptr : it->second;
    }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void build(ui::Window& w);

    FrontEnd& fe_;
    std::string name_;
    std::uint64_t serial_;
    PictureWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::map<std::string, QWidget*> widgets_;
    std::map<std::string, QFont> baseFonts_;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
};

WindowView::WindowView(FrontEnd& fe, ui::Window& w) : QWidget(nullptr), fe_(fe), name_(w.name()), serial_(w.serial()) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    Qt::WindowFlags flags = Qt::Window;
    if (!w.hasTitleBar()) {
        flags |= Qt::FramelessWindowHint;
    } else if (!w.controlBox) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    }
    setWindowFlags(flags);
    if (w.hasIcon) {
        setWindowIcon(QIcon(fe.picture({"icon", 32, 32})));
    }
    build(w);
}

void WindowView::build(ui::Window& w) {
    const std::string window = w.name();
    bool hasMenus = false;
    for (ui::Control* c : w.controls()) hasMenus |= c->kind() == ui::Kind::Menu;
    if (hasMenus) menuBar_ = new QMenuBar(this);

    client_ = new PictureWidget(this, w.onClick ? std::function<void()>([this, window] {
        fe_.act([this, window] { return fe_.app().clickWindow(window); });
    })
                                                 : std::function<void()>());
    if (w.picture.isSet()) client_->pixmap = fe_.picture(w.picture);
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
        switch (c->kind()) {
            case ui::Kind::Button: {
                auto* b = new QPushButton(parent);
                b->setAutoDefault(false);
                QObject::connect(b, &QPushButton::clicked, this, clicked);
                widget = b;
                break;
            }
            case ui::Kind::Label: {
                auto* l = new ClickLabel(parent, clicked);
                l->setTextFormat(Qt::PlainText);
                l->setWordWrap(true);
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                bool transparent = static_cast<ui::Label*>(c)->transparent;
                l->setAutoFillBackground(!transparent);
                if (c->foreColor.isSet()) {
                    QPalette pal = l->palette();
                    pal.setColor(QPalette::WindowText, colorOf(c->foreColor));
                    l->setPalette(pal);
                }
                widget = l;
                break;
            }
            case ui::Kind::Image:
            case ui::Kind::PictureBox: {
                auto* p = new PictureWidget(parent, clicked);
                p->pixmap = fe_.picture(c->picture);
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
                widget = e;
                break;
            }
            case ui::Kind::Option: {
                auto* r = new QRadioButton(parent);
                r->setAutoExclusive(false);
                QObject::connect(r, &QRadioButton::clicked, this, clicked);
                widget = r;
                break;
            }
            case ui::Kind::Frame:
                widget = new QGroupBox(parent);
                break;
            default:
                continue;
        }
        widget->setFont(fontFor(c->font, w.font));
        baseFonts_[control] = widget->font();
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
    int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    QSize client(px(w.Width), px(w.Height));
    if (menuBar_) menuBar_->setGeometry(0, 0, client.width(), menuHeight);
    client_->setGeometry(0, menuHeight, client.width(), client.height());
    setFixedSize(client.width(), client.height() + menuHeight);
    move(px(w.Left), px(w.Top));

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
                if (static_cast<QPushButton*>(widget)->text() != caption) static_cast<QPushButton*>(widget)->setText(caption);
                widget->setFont(fitted(baseFonts_[c->name()], caption, widget->size() - QSize(8, 4), false));
                break;
            case ui::Kind::Label:
                if (static_cast<QLabel*>(widget)->text() != caption) static_cast<QLabel*>(widget)->setText(caption);
                widget->setFont(fitted(baseFonts_[c->name()], caption, widget->size(), true));
                break;
            case ui::Kind::TextBox: {
                auto* e = static_cast<QLineEdit*>(widget);
                if (e->text() != qs(c->Text)) e->setText(qs(c->Text));
                break;
            }
            case ui::Kind::Option: {
                auto* r = static_cast<QRadioButton*>(widget);
                r->setText(caption);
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

void WindowView::changeEvent(QEvent* e) {
    // The player brought this window to the front.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !fe_.app().busy()) {
        fe_.app().raise(name_);
    }
    QWidget::changeEvent(e);
}

// --- Front end -----------------------------------------------------------------------

FrontEnd::FrontEnd(ui::App& app, QtHost& host) : app_(app), host_(host) {
    tick_.setSingleShot(true);
    QObject::connect(&tick_, &QTimer::timeout, this, [this] { act([] { return std::string(); }); });
    app_.onChanged = [this] { sync(); };
}

FrontEnd::~FrontEnd() {
    app_.onChanged = nullptr;
    for (auto& [name, v] : views_) delete v.data();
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

QPixmap FrontEnd::picture(const ui::Picture& p) {
    QString key = qs(p.name);
    if (auto it = pictures_.find(key); it != pictures_.end()) return *it;
    QPixmap pixmap(std::max(p.width, 1), std::max(p.height, 1));
    QSvgRenderer svg(QString(QUORVALE_PICTURES_DIR) + "/" + key + ".svg");
    if (svg.isValid()) {
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter, QRectF(0, 0, p.width, p.height));
    } else {
        pixmap.fill(QColor(150, 150, 150));
        QPainter painter(&pixmap);
        painter.setPen(QColor(60, 60, 60));
        painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
        painter.drawText(pixmap.rect(), Qt::AlignCenter | Qt::TextWordWrap, key);
    }
    pictures_.insert(key, pixmap);
    return pixmap;
}

void FrontEnd::sync() {
    if (app_.ended()) return;
    // Windows unloaded, or unloaded and loaded afresh, lose their widgets.
    for (auto it = views_.begin(); it != views_.end();) {
        ui::Window* w = app_.loaded(it->first);
        if (!it->second || !w || w->serial() != it->second->serial()) {
            if (it->second) {
                it->second->hide();
                it->second->deleteLater();
            }
            it = views_.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<std::string> order;
    for (ui::Window* w : app_.zOrder()) {
        if (!w->isVisible()) {
            if (WindowView* v = view(w->name())) v->hide();
            continue;
        }
        WindowView* v = view(w->name());
        if (!v) {
            v = new WindowView(*this, *w);
            views_[w->name()] = v;
        }
        v->syncFrom(*w);
        v->show();
        order.push_back(w->name());
    }
    if (order != appliedOrder_) {
        for (const auto& name : order) view(name)->raise();
        if (!order.empty()) view(order.back())->activateWindow();
        appliedOrder_ = order;
    }
}

void FrontEnd::act(const std::function<std::string()>& action) {
    if (app_.busy() || app_.ended()) return;
    try {
        action();
        app_.runDueTimers();
    } catch (const std::exception& e) {
        // A way into a part of the story this build does not have: tell the
        // player instead of closing the game under them.
        sync();
        host_.messageBox("Quorvale", std::string("This part of the game is missing (") + e.what() + ").",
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
