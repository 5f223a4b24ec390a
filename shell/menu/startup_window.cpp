#include "shell/menu/startup_window.h"

#include "shell/frame/twips.h"
#include "shell/menu/menu_window.h"
#include "shell/menu/program.h"
#include "shell/menu/splash_picture.h"
#include "shell/platform/timer.h"

#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
QLabel* centredLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font, int top, int height)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    Twips::place(label, 240, top, 7065 - 480, height);
    return label;
}
} // namespace

StartUp::StartUp(Program& program)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_program(program)
{
    setObjectName(u"StartUp"_s);
    setWindowTitle(u"Wortlinde"_s);
    // No icon: a frameless splash shows none, and painting it would delay
    // the first paint.
    setFixedSize(Twips::toPixels(7065), Twips::toPixels(5160));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, SplashPicture::ground());
    pal.setColor(QPalette::WindowText, QColor(30, 60, 40));
    setPalette(pal);

    Label1 = centredLabel(this, u"Label1"_s, u"Wortlinde"_s, designFont(u"Verdana"_s, 26.25, true), 360, 720);
    Label2 = centredLabel(this, u"Label2"_s, u"Version 3.0"_s, designFont(u"Arial"_s, 12, true), 1080, 360);
    Image1 = new QLabel(this);
    Image1->setObjectName(u"Image1"_s);
    Twips::place(Image1, (7065 - SplashPicture::WidthTw) / 2, 1560, SplashPicture::WidthTw, SplashPicture::HeightTw);
    Label3 = centredLabel(this, u"Label3"_s, u"Made with care for young learners by the Wortlinde team"_s,
        designFont(u"Verdana"_s, 9.75), 4380, 300);
    // The splash opens at the zoom of the windows that follow it.
    const double zoom = program.startZoom();
    Twips::setZoom(this, zoom);
    setFixedSize(Twips::toPixels(7065, zoom), Twips::toPixels(5160, zoom));
    // Made by the build for the usual screens: the first paint only loads it.
    Image1->setPixmap(SplashPicture::forScreen(program.pictures(), Image1->size(), devicePixelRatioF()));

    Timer1 = new Timer(program.clock(), u"Timer1"_s, 2500, this);
    connect(Timer1, &Timer::tick, this, &StartUp::onTimer1);

    QRect centred(QPoint(0, 0), size());
    centred.moveCenter(program.screenArea().center());
    move(centred.topLeft());
}

void StartUp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(QColor(40, 110, 60), 2));
    p.setBrush(Qt::NoBrush);
    const int inset = Twips::toPixels(this, 120);
    p.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

void StartUp::onTimer1()
{
    Timer1->stop();
    Menu& menu = m_program.menu();
    menu.Timer1->start();
    // Asked for on the command line; the games take the state from the menu.
    if (m_program.startFullScreen())
        menu.setWindowState(menu.windowState() | Qt::WindowFullScreen);
    menu.show();
    hide();
    deleteLater();
}
