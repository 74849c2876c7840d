// Every picture the game shows exists, parses and has exactly its size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>
#include <map>

#include "TestApplication.h"
#include "frame/Windows.h"
#include "headless/HeadlessHost.h"
#include "qt/FrontEnd.h"
#include "scenes/Scenes.h"
#include "ui/App.h"

namespace {

const QString kDir = QUORVALE_PICTURES_DIR;

// Checks one picture file against the size the game expects of it.
void checkPicture(const QString& name, int width, int height, const std::string& who) {
    QString path = kDir + "/" + name + ".svg";
    ASSERT_TRUE(QFile::exists(path)) << who << ": missing " << path.toStdString();
    QSvgRenderer svg(path);
    ASSERT_TRUE(svg.isValid()) << who << ": " << path.toStdString() << " does not parse";
    EXPECT_EQ(svg.defaultSize(), QSize(width, height)) << who << ": " << name.toStdString();
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, width, height)) << who << ": " << name.toStdString() << " viewBox";
}

TEST(Pictures, EveryWindowsPicturesExistAtTheirSize) {
    TestApplication<QGuiApplication> qapp;

    HeadlessHost host;
    ui::App app(host);
    registerGameWindows(app);
    int pictures = 0;
    for (const std::string& name : app.registeredNames()) {
        std::unique_ptr<ui::Window> w = app.design(name);
        if (w->hasIcon) checkPicture("icon", 32, 32, name);
        if (w->picture.isSet()) {
            checkPicture(QString::fromStdString(w->picture.name), w->picture.width, w->picture.height, name);
            ++pictures;
        }
        for (ui::Control* c : w->controls()) {
            if (!c->picture.isSet()) continue;
            checkPicture(QString::fromStdString(c->picture.name), c->picture.width, c->picture.height,
                         name + "." + c->name());
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 0);
}

// The lists beside the pictures name each drawn picture with its size, also
// those of windows the game does not have yet; no drawn picture is unlisted.
TEST(Pictures, TheListsMatchTheFiles) {
    TestApplication<QGuiApplication> qapp;

    std::map<QString, QSize> listed;
    const auto lists = QDir(kDir).entryInfoList({"*.txt"}, QDir::Files);
    ASSERT_FALSE(lists.isEmpty());
    for (const QFileInfo& list : lists) {
        QFile file(list.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream in(&file);
        while (!in.atEnd()) {
            QString line = in.readLine().trimmed();
            if (line.isEmpty()) continue;
            QStringList parts = line.split(QRegularExpression("\\s+"));
            ASSERT_EQ(parts.size(), 3) << list.fileName().toStdString() << ": " << line.toStdString();
            EXPECT_FALSE(listed.count(parts[0])) << "listed twice: " << parts[0].toStdString();
            listed[parts[0]] = QSize(parts[1].toInt(), parts[2].toInt());
        }
    }
    for (const auto& [name, size] : listed) checkPicture(name, size.width(), size.height(), "list");
    for (const QFileInfo& svg : QDir(kDir).entryInfoList({"*.svg"}, QDir::Files)) {
        EXPECT_TRUE(listed.count(svg.completeBaseName())) << "not listed: " << svg.fileName().toStdString();
    }
}

// The game shows the pictures as rendered at build time: each is, pixel for
// pixel, its SVG file rendered at its size with the game's fonts set up, and
// is held in memory only while a window shows it.
TEST(Pictures, TheGameShowsEachSvgFileAsItRenders) {
    TestApplication<> qapp;
    qtfront::QtHost host;
    ui::App app(host);
    qtfront::FrontEnd fe(app, host);  // sets the game's fonts up
    int compared = 0;
    for (const QFileInfo& file : QDir(kDir).entryInfoList({"*.svg"}, QDir::Files)) {
        const std::string name = file.completeBaseName().toStdString();
        QSvgRenderer svg(file.filePath());
        const QSize size = svg.defaultSize();
        QPixmap rendered(size);
        rendered.fill(Qt::transparent);
        {
            QPainter painter(&rendered);
            svg.render(&painter, QRectF(QPointF(0, 0), size));
        }
        const qtfront::Picture shown = fe.picture({name, size.width(), size.height()});
        ASSERT_EQ(shown.size(), size) << name;
        const QImage all = shown.image();
        EXPECT_TRUE(all == rendered.toImage().convertToFormat(all.format())) << name << " differs from its SVG file";
        // Drawn a band at a time, as a window repaints a part of itself.
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            for (int y = 0; y < size.height(); y += 7) shown.draw(painter, QPoint(0, 0), QRect(0, y, 5, 7));
        }
        EXPECT_TRUE(drawn == all) << name << " drawn in bands";
        ++compared;
    }
    EXPECT_GT(compared, 0);
    EXPECT_EQ(fe.picturesHeld(), 0);

    // One open file for all who show a picture, closed with the last of them.
    qtfront::Picture held = fe.picture({"icon", 32, 32});
    qtfront::Picture again = fe.picture({"icon", 32, 32});
    EXPECT_EQ(fe.picturesHeld(), 1);
    again = qtfront::Picture();
    EXPECT_EQ(fe.picturesHeld(), 1);
    held = qtfront::Picture();
    EXPECT_EQ(fe.picturesHeld(), 0);

    // A picture the build has not rendered shows as a placeholder of its size.
    const qtfront::Picture missing = fe.picture({"Nowhere.Image9", 40, 30});
    EXPECT_EQ(missing.size(), QSize(40, 30));
    EXPECT_FALSE(missing.isNull());
}

}  // namespace
