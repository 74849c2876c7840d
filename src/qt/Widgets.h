#pragma once

#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>

#include "qt/Fonts.h"
#include "qt/Pictures.h"

namespace qtfront {

// What a text was last fitted for: fitted anew only when one of them changes.
struct Fitted {
    QFont font;
    QString text;
    QSize box{-1, -1};
    bool differs(const QFont& f, const QString& t, QSize b) const { return b != box || t != text || f != font; }
};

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
    Picture picture;
    QColor background;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A label: its text wraps at word boundaries within its width and breaks at
// line feeds, from the top left.
class GameLabel : public Clickable<QLabel> {
public:
    static constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    GameLabel(QWidget* parent, std::function<void()> clicked);

    void setCaption(const QString& text);
    // The font asked for; the label draws in it, or smaller as a last resort.
    void setBaseFont(const QFont& font);
    const QFont& baseFont() const { return base_; }
    // The lines the text takes: a line feed at its end closes the last line
    // and begins no empty line of its own (a page that runs on into the label
    // below ends this way).
    QString lines() const;
    // Where the text lies within the label, and whether all of it fits.
    QRect textRect() const;
    bool fits() const;
    bool shrunk() const;
    // Fits the text anew to the label's size and text.
    void refit();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QFont base_;
    Fit fit_;
    Fitted fitted_;
};

// A command button: a caption that is too long for one line wraps at word
// boundaries onto several lines, as the windows were laid out to show it;
// it is drawn smaller only when it does not fit even so.
class CaptionButton : public QPushButton {
public:
    static constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    explicit CaptionButton(QWidget* parent);

    void setCaption(const QString& text);
    void setBaseFont(const QFont& font);
    // The area inside the button's edge in which the caption is drawn.
    QRect captionArea() const;
    // Where the caption's lines lie within the button.
    QRect captionRect() const;
    bool fits() const;
    bool shrunk() const;
    QFont captionFont() const { return fit_.font; }
    void refit();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QFont base_;
    Fit fit_;
    Fitted fitted_;
};

// An option button: the round mark, and its caption beside it, wrapped at
// word boundaries like a button's.
class CaptionOption : public QRadioButton {
public:
    static constexpr int kMark = 13;
    static constexpr int kFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    explicit CaptionOption(QWidget* parent);

    void setCaption(const QString& text);
    void setBaseFont(const QFont& font);
    QRect captionArea() const;
    QRect captionRect() const;
    bool fits() const { return fit_.fits; }
    bool shrunk() const { return fit_.shrunk; }
    void refit();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QFont base_;
    Fit fit_;
    Fitted fitted_;
};

// The title bar of a game window, drawn by the game itself so that it shows
// exactly what works: the icon, the caption and, only for windows with a
// control box, a close button. Dragging it moves the window; a click alone
// leaves it where it is.
class TitleBar : public QWidget {
public:
    static constexpr int kHeight = 18;
    TitleBar(QWidget* window, QPixmap icon, bool closeBox, std::function<void()> closed);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    bool hasCloseButton() const { return closeBox_; }
    QRect closeButtonRect() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString caption_;
    QPixmap icon_;
    bool closeBox_;
    std::function<void()> closed_;
    bool closePressed_ = false;
    bool held_ = false;    // pressed on the bar, not on the close button
    bool moving_ = false;  // moved past the drag distance since
    QPoint pressedAt_;     // on the screen
    QPoint dragFrom_;      // the point pressed, from the window's top left
};

// A message box of the game: a title bar with a close button (which works as
// OK does), an icon, the text and one OK button.
class MessageBox : public QDialog {
public:
    enum class Icon { None, Information, Exclamation, Critical };
    MessageBox();
    MessageBox(const QString& title, const QString& text, Icon icon);
    // Shows another message in the same box: one box serves every message.
    void setMessage(const QString& title, const QString& text, Icon icon);
    QString text() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    TitleBar* title_;
    QWidget* body_;
    QLabel* picture_;
    QLabel* text_;
    QHash<int, QPixmap> icons_;  // the style's icons, made once
};

}  // namespace qtfront
