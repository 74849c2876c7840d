#pragma once

#include <QString>
#include <QStringList>

// The words of a text: what lies between blanks and line feeds.
inline QStringList wordsOf(const QString& text) {
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
