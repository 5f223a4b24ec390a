#pragma once

#include "shell/dialogs/options_setup.h"

#include <QRect>
#include <QString>
#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

// Where a dialog puts its accuracy frame and how it pads the captions, so
// that both examples begin in the same column.
struct AccuracyFrameDesign {
    QString name; // "Frame2"
    QString title; // "Accuracy level (Schwieriges Spiel)"
    QRect place; // the frame in the dialog, in twips
    QString caption1; // "Level 1       e.g."
    QString caption2; // "Level 2      e.g."
    QString example2Name; // "Label2"; the player dialog calls it "Label4"
    int optionLeft = 120; // inside the frame, in twips
    int exampleLeft = 0; // where the examples begin
    int rowTop1 = 360;
    int rowTop2 = 780;
};

// The accuracy frame that the four options dialogs share: Level(1) and
// Level(2), each followed by an example of what that level accepts.
class AccuracyFrame {
public:
    AccuracyFrame(QWidget* parent, const AccuracyFrameDesign& design);

    QGroupBox* frame;
    std::array<QRadioButton*, 3> Level {}; // 1..2
    QLabel* example1;
    QLabel* example2;

    void setExamples(const LevelExamples& examples);
    // Level(1) for level 1, Level(2) for any other.
    void select(int level);
    int selected() const;
};
