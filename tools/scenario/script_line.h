#pragma once

#include <QString>
#include <QStringList>

// One line of a scenario script, split into words; a text in double quotes
// is one word, with \" \\ \n \r \t and \uXXXX inside it taken as a quote, a
// backslash, a line feed, a return, a tab and any UTF-16 code unit.
struct ScriptLine {
    int number = 0;
    QStringList words;
    QList<bool> quoted; // which words were written in quotes
    QString error; // set when the line could not be split

    static ScriptLine parse(const QString& text, int number);
    // `text` as a quoted word that parse() reads back unchanged.
    static QString quote(const QString& text);
    bool isEmpty() const { return words.isEmpty() && error.isEmpty(); }
};
