/*
 * Builds a titled frame holding option buttons for accuracy levels 1 and 2, each with an example
 * label to its right on the same row, all placed in twips from the design.
 */
#include "shell/dialogs/accuracy_frame.h"

#include "shell/dialogs/option_controls.h"
#include "shell/frame/twips.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;

AccuracyFrame::AccuracyFrame(QWidget* parent, const AccuracyFrameDesign& design)
{
    frame = designFrame(design.name, design.title, parent);
    Twips::place(frame, design.place.x(), design.place.y(), design.place.width(), design.place.height());
    // The option fills the gap up to the examples, and the example runs to 45 twips short of the
    // frame's right edge: a frame 4000 wide with examples at 1500 gives 2455.
    const int optionWidth = design.exampleLeft - design.optionLeft;
    const int exampleWidth = design.place.width() - design.exampleLeft - 45;
    // Slot 0 is a placeholder, so these arrays and Level are indexed by the level number, 1 or 2.
    const std::array<int, 3> tops { 0, design.rowTop1, design.rowTop2 };
    const std::array<QString, 3> captions { QString(), design.caption1, design.caption2 };
    for (int level = 1; level <= 2; ++level) {
        auto* option = new OptionButton(u"Level(%1)"_s.arg(level), captions[size_t(level)], frame);
        Twips::place(option, design.optionLeft, tops[size_t(level)], optionWidth, 375);
        Level[size_t(level)] = option;
    }
    example1 = designLabel(u"Label1"_s, QString(), frame);
    Twips::place(example1, design.exampleLeft, design.rowTop1, exampleWidth, 375);
    example2 = designLabel(design.example2Name, QString(), frame);
    Twips::place(example2, design.exampleLeft, design.rowTop2, exampleWidth, 375);
}

void AccuracyFrame::setExamples(const LevelExamples& examples)
{
    example1->setText(examples.level1);
    example2->setText(examples.level2);
}

void AccuracyFrame::select(int level)
{
    // Any level other than 1 selects level 2.
    Level[level == 1 ? 1 : 2]->setChecked(true);
}

int AccuracyFrame::selected() const
{
    return Level[1]->isChecked() ? 1 : 2;
}
