/*
 * Assembles the assets every game shares and names the numbered recordings, built from one table
 * of German number words that is spoken twice: once rising and once falling. QuizReply hands out
 * entries of its table by index. conflictingListings checks a merged list: each file name may be
 * claimed by one kind only, and a repeated file must describe the same content as its first
 * listing.
 */
#include "shell/sound/shared_assets.h"

#include "shell/menu/splash_picture.h"

#include <QHash>
#include <QRegularExpression>
#include <array>

using namespace Qt::StringLiterals;

namespace {
// The index is the number: NumberWords[12] is "zwölf", and 41 entries cover 0 to 40.
const std::array<const char16_t*, 41> NumberWords = {
    u"null",
    u"eins",
    u"zwei",
    u"drei",
    u"vier",
    u"fünf",
    u"sechs",
    u"sieben",
    u"acht",
    u"neun",
    u"zehn",
    u"elf",
    u"zwölf",
    u"dreizehn",
    u"vierzehn",
    u"fünfzehn",
    u"sechzehn",
    u"siebzehn",
    u"achtzehn",
    u"neunzehn",
    u"zwanzig",
    u"einundzwanzig",
    u"zweiundzwanzig",
    u"dreiundzwanzig",
    u"vierundzwanzig",
    u"fünfundzwanzig",
    u"sechsundzwanzig",
    u"siebenundzwanzig",
    u"achtundzwanzig",
    u"neunundzwanzig",
    u"dreißig",
    u"einunddreißig",
    u"zweiunddreißig",
    u"dreiunddreißig",
    u"vierunddreißig",
    u"fünfunddreißig",
    u"sechsunddreißig",
    u"siebenunddreißig",
    u"achtunddreißig",
    u"neununddreißig",
    u"vierzig",
};

QString twoDigits(int number)
{
    // Pads to two digits with a leading zero: 7 gives "07" and 12 gives "12", so names for 0 to 40
    // keep a fixed width.
    return u"%1"_s.arg(number, 2, 10, QLatin1Char('0'));
}

// The phrases every game may say, in the friendly voice that also speaks
// the scores, so that "Du hast" + a number + "Punkte erreicht." sound as
// one sentence.
const QList<Recording> CommonPhrases = {
    { u"gg001.wav"_s, u"narrator"_s, u"Ich verstehe nicht! Versuche es noch einmal!"_s },
    { u"gg005.wav"_s, u"narrator"_s, u"Noch einmal?"_s },
    { u"gg006.wav"_s, u"narrator"_s, u"Du hast,"_s },
    { u"gg007.wav"_s, u"narrator"_s, u"von 10 erreicht."_s },
    { u"gg009.wav"_s, u"narrator"_s, u"Prima!"_s },
    { u"gg010.wav"_s, u"narrator"_s, u"Gut !"_s },
    { u"gg012.wav"_s, u"narrator"_s, u"Punkte erreicht."_s },
};

// The quiz replies that "In der Schule", "Drei in einer Reihe" and
// "Deutschlandreise" share: one teacher judges in all three.
const QList<Recording> QuizReplies = {
    { u"gg002.wav"_s, u"teacher"_s, u"Nein, das ist falsch!"_s },
    { u"g2402.wav"_s, u"teacher"_s, u"Richtig!"_s },
    { u"g2403.wav"_s, u"teacher"_s, u"Doch, das ist richtig!"_s },
};
} // namespace

namespace QuizReply {
const Recording& right()
{
    // These indexes follow the order of QuizReplies; reordering that table changes which reply
    // each function returns.
    return QuizReplies[1];
}

const Recording& yesItIs()
{
    return QuizReplies[2];
}

const Recording& noItIsnt()
{
    return QuizReplies[0];
}
} // namespace QuizReply

QString numberWord(int number)
{
    // Outside 0 to 40, negatives included, the result is an empty string rather than an
    // out-of-range read.
    if (number < 0 || number >= int(NumberWords.size()))
        return QString();
    return QString::fromUtf16(NumberWords[number]);
}

QString spokenNumber(int number)
{
    // spokenNumber(7) is "g4007.wav", and closingNumber(12) below is "g4412.wav".
    return u"g40"_s + twoDigits(number) + u".wav"_s;
}

QString closingNumber(int number)
{
    return u"g44"_s + twoDigits(number) + u".wav"_s;
}

AssetList sharedAssets()
{
    AssetList shared;
    shared.effects = {
        { u"Blank.wav"_s, u"silence 0.2"_s },
        { u"gtune.wav"_s, u"score gtune.score"_s },
    };
    // The 41 rising and 40 falling numbers follow these ten phrases, giving 91 recordings in all.
    shared.recordings = CommonPhrases + QuizReplies;
    // A number said on its way to more words rises a little ("sieben,"); one
    // that ends the phrase falls ("zwölf.").
    for (int number = 0; number <= 40; ++number)
        shared.recordings.append({ spokenNumber(number), u"narrator"_s, numberWord(number) + u","_s });
    // No falling zero is made, so closingNumber(0) names a file this list does not contain.
    for (int number = 1; number <= 40; ++number)
        shared.recordings.append({ closingNumber(number), u"narrator"_s, numberWord(number) + u"."_s });
    shared.pictures = SplashPicture::assets();
    return shared;
}

namespace {
QString comparableWords(const QString& words)
{
    // Static, so the pattern is built once; it removes the blanks before any of ! ? . , : ; and
    // keeps the mark.
    static const QRegularExpression blankBeforePunctuation(u"\\s+([!?.,:;])"_s);
    // simplified() first trims the text and folds runs of blanks into one: "Gut  !" becomes "Gut
    // !", then "Gut!".
    return words.simplified().replace(blankBeforePunctuation, u"\\1"_s);
}

QImage firstFrame(const PictureAsset& picture)
{
    // An animation stands for its first frame; an animation with no frames, or a still picture
    // with no paint, gives a null image.
    if (picture.isAnimated()) {
        const Animation animation = picture.animate();
        return animation.frames.isEmpty() ? QImage() : animation.frames.first().image;
    }
    return picture.paint ? picture.paint() : QImage();
}

bool samePicture(const PictureAsset& a, const PictureAsset& b)
{
    if (a.isAnimated() != b.isAnimated())
        return false;
    if (!a.isAnimated())
        return firstFrame(a) == firstFrame(b);
    const Animation first = a.animate(), second = b.animate();
    // Two animations agree only if looping, frame count, and each frame's delay and image all
    // match, in order.
    if (first.loops != second.loops || first.frames.size() != second.frames.size())
        return false;
    for (qsizetype i = 0; i < first.frames.size(); ++i)
        if (first.frames[i].delayMs != second.frames[i].delayMs || first.frames[i].image != second.frames[i].image)
            return false;
    return true;
}
} // namespace

QStringList conflictingListings(const AssetList& assets)
{
    QStringList conflicts;
    QHash<QString, QString> kindOf;
    // Returns true only for a repeat of the same kind, which sends the caller to compare content;
    // after a clash of kinds it returns false, so the file is stored as new.
    auto claim = [&](const QString& file, const QString& kind) {
        const QString earlier = kindOf.value(file);
        if (!earlier.isEmpty() && earlier != kind)
            conflicts.append(u"%1 is listed both as a %2 and as a %3"_s.arg(file, earlier, kind));
        kindOf.insert(file, kind);
        return earlier == kind;
    };
    QHash<QString, Recording> recordings;
    for (const Recording& recording : assets.recordings) {
        if (claim(recording.file, u"recording"_s)) {
            // Only the first listing is stored, so every repeat is compared with it, and a file
            // listed three times can give two messages.
            const Recording& first = recordings[recording.file];
            if (first.voice != recording.voice || comparableWords(first.words) != comparableWords(recording.words))
                conflicts.append(u"%1 is listed as \"%2\" (%3) and as \"%4\" (%5)"_s.arg(
                    recording.file, first.words, first.voice, recording.words, recording.voice));
        } else {
            recordings.insert(recording.file, recording);
        }
    }
    QHash<QString, QString> recipes;
    for (const SoundEffect& effect : assets.effects) {
        if (claim(effect.file, u"sound effect"_s)) {
            if (recipes[effect.file].simplified() != effect.recipe.simplified())
                conflicts.append(
                    u"%1 has two recipes: \"%2\" and \"%3\""_s.arg(effect.file, recipes[effect.file], effect.recipe));
        } else {
            recipes.insert(effect.file, effect.recipe);
        }
    }
    // Pictures are remembered by their index in the list and are painted only when a repeat has to
    // be compared.
    QHash<QString, qsizetype> pictures;
    for (qsizetype i = 0; i < assets.pictures.size(); ++i) {
        const PictureAsset& picture = assets.pictures[i];
        if (claim(picture.file, u"picture"_s)) {
            if (!samePicture(assets.pictures[pictures[picture.file]], picture))
                conflicts.append(u"%1 is painted twice, differently"_s.arg(picture.file));
        } else {
            pictures.insert(picture.file, i);
        }
    }
    return conflicts;
}
