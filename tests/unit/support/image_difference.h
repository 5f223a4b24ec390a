#pragma once

#include <QImage>
#include <QtGlobal>
#include <algorithm>
#include <functional>

// The largest difference of any channel between two colours.
inline int channelDifference(QRgb p, QRgb q)
{
    return std::max({ qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)),
        qAbs(qAlpha(p) - qAlpha(q)) });
}

// Each pixel's channelDifference between two pictures of one size, in turn.
inline void forEachDifference(const QImage& a, const QImage& b, const std::function<void(int)>& take)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column)
            take(channelDifference(x.pixel(column, row), y.pixel(column, row)));
}

// The largest difference of any channel between two pictures, 256 when their
// sizes differ: how far a cheaper way of painting strays from the painter's own.
inline int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    forEachDifference(a, b, [&largest](int difference) { largest = std::max(largest, difference); });
    return largest;
}

// How many pixels of two pictures of one size differ by more than `levels`
// in any channel.
inline int pixelsDifferingBy(const QImage& a, const QImage& b, int levels)
{
    int count = 0;
    forEachDifference(a, b, [&](int difference) { count += difference > levels; });
    return count;
}
