#pragma once

#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>

// One fuzz input taken apart: a few small numbers from its first bytes for
// a judge's parameters, then the rest as text. A parameter byte is read from
// the digit '0' on, so a seed file can be written by hand: "21hallo" is
// level 2, then 1, then the text "hallo".
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    // A number from 0 to count - 1; 0 once the bytes run out.
    int pick(int count)
    {
        if (m_at >= m_size)
            return 0;
        return std::uint8_t(m_data[m_at++] - '0') % count;
    }
    int pickIn(int first, int last) { return first + pick(last - first + 1); }
    bool flag() { return pick(2) == 1; }
    // The bytes not taken yet, and the same as UTF-8 text (broken sequences
    // become replacement characters, as they would from any file).
    QByteArrayView rest() const { return QByteArrayView(m_data + m_at, qsizetype(m_size - m_at)); }
    QString text() const { return QString::fromUtf8(rest()); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// The first characters of the text in turn, for the key filters of answer
// boxes; no box holds more.
template <typename Each> void forEachKey(const QString& text, Each each)
{
    for (qsizetype at = 0; at < std::min<qsizetype>(text.size(), 64); ++at)
        each(text.at(at), int(at));
}
