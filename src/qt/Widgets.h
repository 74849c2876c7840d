#pragma once

#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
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

// A widget that shows a text fitted to a box within it: every label and
// caption of the game follows this one rule. The text is drawn in the font
// asked for or, as a last resort, smaller; it is fitted anew only when the
// text, the font asked for or the box changes. The widget says which text it
// fits (its own by default) and into which box (all of it by default); Flags
// say how the text is laid out in the box.
template <class Base, int Flags>
class FittedText : public Base {
public:
    static constexpr int kFlags = Flags;
    using Base::Base;

    void setCaption(const QString& text) {
        if (this->text() == text) return;
        this->setText(text);
        refit();
    }
    // The font asked for; the text is drawn in it, or smaller as a last resort.
    void setBaseFont(const QFont& font) {
        base_ = font;
        refit();
    }
    const QFont& baseFont() const { return base_; }
    bool fits() const { return fit_.fits; }
    bool shrunk() const { return fit_.shrunk; }
    // The text as it is drawn: its lines broken for the box.
    const LaidOut& laidOut() const { return fit_.laid; }
    // What was fitted last: the font asked for, the text and its box.
    const Fitted& fitted() const { return fitted_; }
    // Fits the text anew to the widget's box and text.
    void refit() {
        const QString text = fittedText();
        const QSize box = textBox().size();
        if (!fitted_.differs(base_, text, box)) return;
        fit_ = fitText(base_, text, box, Flags);
        fitted_ = {base_, text, box};
        if (this->font() != fit_.font) this->setFont(fit_.font);
    }

protected:
    virtual QString fittedText() const { return this->text(); }
    virtual QRect textBox() const { return this->rect(); }
    const QFont& fittedFont() const { return fit_.font; }
    // Where the text's lines lie when drawn across the box's width, from the
    // box's top left.
    QRect linesRect() const { return fit_.laid.bounds; }
    // Draws the text into the given box in the colour of the given role, as
    // the widget is enabled or not.
    void paintText(QPainter& p, const QRect& box, QPalette::ColorRole role) const {
        p.setFont(fit_.font);
        p.setPen(this->palette().color(this->isEnabled() ? QPalette::Active : QPalette::Disabled, role));
        p.drawText(box, fit_.laid.flags, fit_.laid.text);
    }
    void resizeEvent(QResizeEvent* e) override {
        Base::resizeEvent(e);
        refit();
    }

private:
    QFont base_;
    Fit fit_;
    Fitted fitted_;
};

// A label: its text wraps at blanks within its width (a word wider than the
// label inside it) and breaks at line feeds, from the top left.
class GameLabel : public FittedText<Clickable<QLabel>, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap> {
public:
    GameLabel(QWidget* parent, std::function<void()> clicked);

    // The lines the text takes: a line feed at its end closes the last line
    // and begins no empty line of its own (a page that runs on into the label
    // below ends this way).
    QString lines() const;
    // Where the text lies within the label.
    QRect textRect() const { return lines().isEmpty() ? QRect() : linesRect(); }

protected:
    QString fittedText() const override { return lines(); }
    void paintEvent(QPaintEvent*) override;
};

// A command button: a caption that is too long for one line wraps at blanks
// onto several lines, as the windows were laid out to show it;
// it is drawn smaller only when it does not fit even so.
class CaptionButton : public FittedText<QPushButton, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic> {
public:
    explicit CaptionButton(QWidget* parent);

    // The area inside the button's edge in which the caption is drawn.
    QRect captionArea() const;
    // Where the caption's lines lie within the button.
    QRect captionRect() const;
    QFont captionFont() const { return fittedFont(); }

protected:
    QRect textBox() const override { return captionArea(); }
    void paintEvent(QPaintEvent*) override;
};

// An option button: the round mark, and its caption beside it, wrapped at
// blanks like a button's.
class CaptionOption
    : public FittedText<QRadioButton, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic> {
public:
    static constexpr int kMark = 13;
    explicit CaptionOption(QWidget* parent);

    QRect captionArea() const;
    QRect captionRect() const;

protected:
    QRect textBox() const override { return captionArea(); }
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override;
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
    // The width a text is laid out across: a long text wraps at a width that
    // keeps the box well inside the game.
    static int textWidth(const QFont& font, const QString& text);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    TitleBar* title_;
    QWidget* body_;
    QLabel* picture_;
    QLabel* text_;
    QString message_;
    QHash<int, QPixmap> icons_;  // the style's icons, made once
};

}  // namespace qtfront
