// TStyleBook: a named set of text styles for the labels of one window. It is
// a component of the window and is never drawn.
#pragma once

#include <QObject>
#include <QString>

class TStyleBook : public QObject
{
public:
    explicit TStyleBook(QObject *owner)
        : QObject(owner)
    {
    }

    // The one style the book holds: chartreuse text with a gold glow.
    static QString countersStyleName() { return QStringLiteral("StileContatori"); }

    bool hasStyle(const QString &styleName) const { return styleName == countersStyleName(); }
};
