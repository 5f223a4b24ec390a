#pragma once

#include <QString>
#include <QStringList>

// One line of a scenario script, split into words; a text in double quotes
// is one word, with \" and \n inside it taken as a quote and a line feed.
struct ScriptLine {
    int number = 0;
    QStringList words;
    QList<bool> quoted; // which words were written in quotes
    QString error; // set when the line could not be split

    static ScriptLine parse(const QString& text, int number);
    bool isEmpty() const { return words.isEmpty() && error.isEmpty(); }
};
