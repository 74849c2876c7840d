/*
 * Paints the Qt widgets of the game and handles their mouse and key input. The labels and captions
 * share one path: FittedText::refit lays the text out for the box the widget names, and the paint
 * methods here draw that stored layout, so a box used for painting has to match the one used for
 * fitting. TitleBar turns presses, moves and releases into a window drag or a close callback
 * through a few flags. MessageBox combines a TitleBar with an icon, a text and a button, and sizes
 * itself anew for each message.
 */
#include "qt/Widgets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <QWindow>

namespace qtfront {

// --- Pictures ------------------------------------------------------------------------

void PictureWidget::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // A default QColor is invalid, so a widget given no background fills nothing behind its
    // picture.
    if (background.isValid()) p.fillRect(rect(), background);
    picture.draw(p, QPoint(0, 0), e->rect());
}

// --- Labels ----------------------------------------------------------------------------

GameLabel::GameLabel(QWidget* parent, std::function<void()> clicked) : FittedText(parent, std::move(clicked)) {
    // Plain text keeps QLabel from guessing at rich text when a caption happens to contain markup
    // characters.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Every line feed at the end goes, not just one: "a\n\n" gives "a", while "a\n\nb" keeps its blank
// line. fittedText returns this, so fitting and drawing both leave the trailing feeds out,
// although text() still has them.
QString GameLabel::lines() const {
    QString t = text();
    while (t.endsWith(QLatin1Char('\n'))) t.chop(1);
    return t;
}

void GameLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintText(p, rect(), QPalette::WindowText);
}

// --- Buttons ---------------------------------------------------------------------------

CaptionButton::CaptionButton(QWidget* parent) : FittedText(parent) { setAutoDefault(false); }

// The same rectangle serves textBox and paintEvent, so the caption is drawn in the box it was
// fitted to. A 75 by 23 button leaves 69 by 21 for it.
QRect CaptionButton::captionArea() const { return rect().adjusted(3, 1, -3, -1); }

QRect CaptionButton::captionRect() const {
    if (text().isEmpty()) return {};
    QRect need = linesRect();
    need.moveCenter(captionArea().center());
    return need;
}

// The style draws only the bevel; the caption comes from the fitted layout, because the style
// would draw the raw text without its line breaks. While the button is down the caption shifts by
// one pixel each way, and the clip keeps a caption that does not fit off the outermost pixels.
void CaptionButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
    QRect area = captionArea();
    if (isDown()) area.translate(1, 1);
    p.setClipRect(rect().adjusted(1, 1, -1, -1));
    paintText(p, area, QPalette::ButtonText);
}

// --- Option buttons --------------------------------------------------------------------

CaptionOption::CaptionOption(QWidget* parent) : FittedText(parent) {}

// The caption starts at x = 17: 13 for the mark and 4 for the gap.
QRect CaptionOption::captionArea() const { return rect().adjusted(kMark + 4, 0, 0, 0); }

QRect CaptionOption::captionRect() const {
    if (text().isEmpty()) return {};
    QRect need = linesRect();
    const QRect area = captionArea();
    need.moveTopLeft(QPoint(area.left(), area.top() + (area.height() - need.height()) / 2));
    return need;
}

void CaptionOption::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.rect = QRect(0, (height() - kMark) / 2, kMark, kMark);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &opt, &p, this);
    paintText(p, captionArea(), QPalette::WindowText);
}

// The whole widget takes the click, including the blank space beside a short caption.
bool CaptionOption::hitButton(const QPoint& pos) const { return rect().contains(pos); }

// --- Title bars ------------------------------------------------------------------------

TitleBar::TitleBar(QWidget* window, QPixmap icon, bool closeBox, std::function<void()> closed)
    : QWidget(window), icon_(std::move(icon)), closeBox_(closeBox), closed_(std::move(closed)) {
    setFixedHeight(kHeight);
}

void TitleBar::setCaption(const QString& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    update();
}

// Used for painting, for the press and for the release, so the three agree on where the button is.
// On a bar 200 wide it starts at x = 182 and leaves 2 pixels at the right. Without a close box the
// rectangle is empty and contains no point.
QRect TitleBar::closeButtonRect() const {
    if (!closeBox_) return {};
    return QRect(width() - 18, 2, 16, 14);
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool active = window()->isActiveWindow();
    QLinearGradient g(0, 0, width(), 0);
    g.setColorAt(0, active ? QColor(0, 0, 128) : QColor(128, 128, 128));
    g.setColorAt(1, active ? QColor(16, 132, 208) : QColor(192, 192, 192));
    p.fillRect(rect(), g);

    int x = 3;
    if (!icon_.isNull()) {
        p.drawPixmap(QRect(2, 1, 16, 16), icon_);
        x = 21;
    }
    QFont f = GameFonts::fontFor({"Tahoma", 8.25, true}, {});
    p.setFont(f);
    p.setPen(active ? Qt::white : QColor(212, 208, 200));
    int right = closeBox_ ? closeButtonRect().left() - 2 : width() - 2;
    // On a bar 200 wide with an icon and a close box, x is 21 and right is 180, which leaves 159
    // for the caption. The lower bound of 0 covers a bar too narrow for any text.
    QRect textArea(x, 0, std::max(0, right - x), height());
    p.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(f).elidedText(caption_, Qt::ElideRight, textArea.width()));

    if (closeBox_) {
        QRect r = closeButtonRect();
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.rect = r;
        opt.state |= closePressed_ ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
        QPen pen(Qt::black, 2);
        p.setPen(pen);
        // The 16 by 14 button shrinks to a 6 by 6 cross, which moves by one pixel with the pressed
        // look.
        QRect cross = r.adjusted(5, 4, -5, -4).translated(closePressed_ ? 1 : 0, closePressed_ ? 1 : 0);
        p.drawLine(cross.topLeft(), cross.bottomRight());
        p.drawLine(cross.topRight(), cross.bottomLeft());
    }
}

void TitleBar::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    if (closeBox_ && closeButtonRect().contains(e->position().toPoint())) {
        closePressed_ = true;
        update();
        return;
    }
    // The window moves only once the pointer moves with the button held. A
    // window manager asked to move the window on the press alone may take
    // over after a quick click has already been released, and the window
    // then follows the pointer until the next click.
    held_ = true;
    moving_ = false;
    pressedAt_ = e->globalPosition().toPoint();
    // With the window at (500, 300) and a press at (510, 305) this is (10, 5). A move to (530,
    // 305) then puts the window at (520, 300), so the pressed point stays under the pointer.
    dragFrom_ = pressedAt_ - window()->pos();
}

// A drag passes the distance test once; from then on moving_ skips both the test and the request
// to the window manager, and each move places the window directly.
void TitleBar::mouseMoveEvent(QMouseEvent* e) {
    if (!held_ || !(e->buttons() & Qt::LeftButton)) return;
    const QPoint at = e->globalPosition().toPoint();
    if (!moving_) {
        if ((at - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
        moving_ = true;
        // The window manager moves the window when there is one, from where
        // the pointer is now; otherwise the window follows the mouse.
        QWindow* handle = window()->windowHandle();
        if (handle && handle->startSystemMove()) {
            // From here the window manager does the moving, so later move events must not place
            // the window as well.
            held_ = false;
            return;
        }
    }
    window()->move(at - dragFrom_);
}

// The close button acts only if the pointer is still on it at release, so sliding off cancels the
// click. The flag is cleared before closed_ runs, and nothing here touches the bar after that
// callback.
void TitleBar::mouseReleaseEvent(QMouseEvent* e) {
    held_ = false;
    if (!closePressed_) return;
    closePressed_ = false;
    update();
    if (closeButtonRect().contains(e->position().toPoint()) && closed_) closed_();
}

// --- Message boxes ---------------------------------------------------------------------

MessageBox::MessageBox() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowRole("MessageBox");
    auto* outer = new QVBoxLayout(this);
    // The margin of 1 keeps the child widgets off the frame line that paintEvent draws around the
    // edge.
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);
    title_ = new TitleBar(this, QPixmap(), true, [this] { accept(); });
    outer->addWidget(title_);

    auto* body = body_ = new QWidget(this);
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(12, 12, 12, 10);
    rows->setSpacing(12);
    auto* line = new QHBoxLayout();
    line->setSpacing(12);
    picture_ = new QLabel(body);
    picture_->setAlignment(Qt::AlignTop);
    line->addWidget(picture_, 0, Qt::AlignTop);
    text_ = new QLabel(body);
    text_->setTextFormat(Qt::PlainText);
    // The text comes with its lines broken (layOut).
    text_->setWordWrap(false);
    line->addWidget(text_, 1);
    rows->addLayout(line);

    auto* ok = new QPushButton("OK", body);
    ok->setFixedSize(75, 23);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    rows->addWidget(ok, 0, Qt::AlignHCenter);
    outer->addWidget(body);
    // Ties the dialog to its layout's size hint, so the box grows and shrinks with each message.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ok->setFocus();
}

MessageBox::MessageBox(const QString& title, const QString& text, Icon icon) : MessageBox() {
    setMessage(title, text, icon);
}

void MessageBox::setMessage(const QString& title, const QString& text, Icon icon) {
    setWindowTitle(title);
    title_->setCaption(title);
    // SP_CustomBase stands for "no icon" here, since none of the cases below yields it.
    QStyle::StandardPixmap sp = QStyle::SP_CustomBase;
    switch (icon) {
        case Icon::Information: sp = QStyle::SP_MessageBoxInformation; break;
        case Icon::Exclamation: sp = QStyle::SP_MessageBoxWarning; break;
        case Icon::Critical: sp = QStyle::SP_MessageBoxCritical; break;
        case Icon::None: break;
    }
    // A box without an icon has no room for one: the layout passes over a
    // hidden picture.
    if (sp != QStyle::SP_CustomBase) {
        auto it = icons_.find(sp);
        if (it == icons_.end()) it = icons_.insert(sp, style()->standardIcon(sp).pixmap(32, 32));
        picture_->setPixmap(*it);
    }
    picture_->setVisible(sp != QStyle::SP_CustomBase);
    // The label gets a copy with line breaks added, so the original is kept for text() to return.
    message_ = text;
    const int width = textWidth(text_->font(), text);
    text_->setText(layOut(text_->font(), text, width, Qt::TextWordWrap).text);
    text_->setFixedWidth(width);
    if (QWidget* ok = findChild<QPushButton*>()) ok->setFocus();
    // The box takes the size of this message now, not at the next event:
    // the inner layout first, then the box's own.
    body_->layout()->activate();
    layout()->activate();
}

QString MessageBox::text() const { return message_; }

int MessageBox::textWidth(const QFont& font, const QString& text) {
    // The width stays between 120 and 400: an advance of 50 gives 120, 200 gives 204, and 500
    // gives 400, where the text has to wrap.
    return std::max(std::min(QFontMetrics(font).horizontalAdvance(text) + 4, 400), 120);
}

// Escape is caught here because QDialog would reject the box, while OK and the close button accept
// it. Space is not tested: it reaches the OK button through the focus that setMessage gives it.
void MessageBox::keyPressEvent(QKeyEvent* e) {
    // Enter, Space and Escape all press the one button.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void MessageBox::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    QPainter p(this);
    p.setPen(QColor(64, 64, 64));
    // A one-pixel pen draws drawRect's right and bottom sides just outside the rectangle, hence
    // the 1 taken off both.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// TitleBar picks its colours from the window's active state while painting, so it needs a repaint
// when that state changes.
void MessageBox::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange) title_->update();
    QDialog::changeEvent(e);
}

}  // namespace qtfront
