#include "tools/scenario/scenario_runner.h"

#include "games/catalog.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>

namespace {
const QHash<QString, Qt::Key>& keyNames()
{
    static const QHash<QString, Qt::Key> keys {
        { QStringLiteral("Enter"), Qt::Key_Return },
        { QStringLiteral("Space"), Qt::Key_Space },
        { QStringLiteral("Backspace"), Qt::Key_Backspace },
        { QStringLiteral("Delete"), Qt::Key_Delete },
        { QStringLiteral("Tab"), Qt::Key_Tab },
        { QStringLiteral("Escape"), Qt::Key_Escape },
        { QStringLiteral("Left"), Qt::Key_Left },
        { QStringLiteral("Right"), Qt::Key_Right },
        { QStringLiteral("Up"), Qt::Key_Up },
        { QStringLiteral("Down"), Qt::Key_Down },
        { QStringLiteral("Home"), Qt::Key_Home },
        { QStringLiteral("End"), Qt::Key_End },
    };
    return keys;
}

QString keyText(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Return:
        return QStringLiteral("\r");
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Delete:
        return QStringLiteral("\x7f");
    default:
        return QString();
    }
}

QString quote(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// The text a control shows: a caption, a box's text, a frame's title, or the
// text that the program wrote on a drawing surface.
QString shownText(const QObject* object)
{
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(object))
        return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(object))
        return rich->toPlainText();
    if (const auto* group = qobject_cast<const QGroupBox*>(object))
        return group->title();
    const QVariant text = object->property("text");
    if (text.isValid())
        return text.toString();
    return object->property("title").toString();
}

QString colourName(QColor colour)
{
    return colour.name(QColor::HexRgb).toUpper();
}
} // namespace

ScenarioRunner::ScenarioRunner(const QString& programFolder, bool log)
    : m_programFolder(programFolder)
    , m_log(log)
{
    m_platform.virtualClock().setAfterTick([this] { settle(); });
    m_platform.soundLog().setListener([this](const SoundEvent& e) {
        logLine(e.at, e.name.isEmpty() ? QStringLiteral("beep") : QStringLiteral("sound ") + e.name);
    });
    qApp->installEventFilter(this);
}

ScenarioRunner::~ScenarioRunner()
{
    qApp->removeEventFilter(this);
    m_program.reset();
    settle();
}

bool ScenarioRunner::runFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream(stderr) << path << ": cannot read the script\n";
        return false;
    }
    m_scriptDir = QFileInfo(path).absolutePath();
    return runText(QString::fromUtf8(file.readAll()), path);
}

bool ScenarioRunner::runText(const QString& text, const QString& name)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const ScriptLine line = ScriptLine::parse(lines[i], i + 1);
        if (line.isEmpty())
            continue;
        try {
            if (!line.error.isEmpty())
                fail(line.error);
            execute(line);
            flushLog();
        } catch (const Failure& failure) {
            flushLog();
            QTextStream(stderr) << name << ':' << line.number << ": " << failure.message << '\n';
            return false;
        }
    }
    return true;
}

void ScenarioRunner::fail(const QString& message)
{
    throw Failure { message };
}

void ScenarioRunner::mismatch(const QString& what, const QString& expected, const QString& got)
{
    fail(QStringLiteral("expected %1 %2 got %3").arg(what, expected, got));
}

Program& ScenarioRunner::program()
{
    if (!m_program)
        fail(QStringLiteral("expected `start` first"));
    return *m_program;
}

void ScenarioRunner::settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    keepTopWindowActive();
}

void ScenarioRunner::keepTopWindowActive()
{
    // Offscreen nothing hands the activation on as a desktop does: the window
    // that a learner would be looking at is made the active one, so that its
    // controls get and lose the focus with their usual events.
    if (!m_program)
        return;
    QWidget* top = QApplication::activeModalWidget();
    if (!top) {
        for (QWidget* candidate : m_program->windows())
            if (candidate->isVisible())
                top = candidate;
    }
    if (top && QApplication::activeWindow() != top) {
        QApplication::setActiveWindow(top);
        QCoreApplication::sendPostedEvents();
    }
}

void ScenarioRunner::execute(const ScriptLine& line)
{
    const QStringList& w = line.words;
    const QString command = w[0];
    auto need = [&](int count) {
        if (w.size() != count)
            fail(QStringLiteral("`%1` takes %2 word(s) after it").arg(command).arg(count - 1));
    };
    if (command == QLatin1String("start")) {
        need(1);
        start();
    } else if (command == QLatin1String("wait")) {
        need(2);
        bool ok = false;
        const qint64 ms = w[1].toLongLong(&ok);
        if (!ok || ms < 0)
            fail(QStringLiteral("`wait` takes milliseconds"));
        wait(ms);
    } else if (command == QLatin1String("click") || command == QLatin1String("dblclick")
        || command == QLatin1String("press") || command == QLatin1String("release")
        || command == QLatin1String("hover")) {
        need(2);
        mouse(command, w[1]);
    } else if (command == QLatin1String("type")) {
        if (w.size() == 2 && line.quoted[1])
            typeText(QString(), w[1]);
        else if (w.size() == 3 && line.quoted[2])
            typeText(w[1], w[2]);
        else
            fail(QStringLiteral("`type` takes [W.C] \"text\""));
    } else if (command == QLatin1String("key")) {
        if (w.size() == 2)
            pressKey(QString(), w[1]);
        else if (w.size() == 3)
            pressKey(w[2], w[1]);
        else
            fail(QStringLiteral("`key` takes NAME [W.C]"));
    } else if (command == QLatin1String("set")) {
        need(3);
        setValue(w[1], w[2]);
    } else if (command == QLatin1String("random")) {
        if (w.size() < 2)
            fail(QStringLiteral("`random` takes at least one value"));
        QList<double> values;
        for (const QString& word : w.mid(1)) {
            bool ok = false;
            const double value = word.toDouble(&ok);
            if (!ok || value < 0 || value >= 1)
                fail(QStringLiteral("a random draw lies in [0, 1), not %1").arg(word));
            values.append(value);
        }
        m_platform.scriptedRandom().push(values);
    } else if (command == QLatin1String("clock")) {
        need(2);
        const QTime time = QTime::fromString(w[1], QStringLiteral("HH:mm:ss"));
        if (!time.isValid())
            fail(QStringLiteral("`clock` takes HH:MM:SS"));
        m_platform.virtualClock().setTimeOfDay(time);
    } else if (command == QLatin1String("maximise") || command == QLatin1String("restore")
        || command == QLatin1String("close")) {
        need(2);
        windowCommand(command, w[1]);
    } else if (command == QLatin1String("expect")) {
        expect(line);
    } else if (command == QLatin1String("shot")) {
        need(3);
        shot(w[1], w[2]);
    } else {
        fail(QStringLiteral("unknown command `%1`").arg(command));
    }
    settle();
}

void ScenarioRunner::start()
{
    m_program.reset();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    settle();
    m_platform.reset();
    m_soundsChecked = 0;
    m_browserChecked = 0;
    m_hovered = nullptr;
    m_program = std::make_unique<Program>(m_platform, m_programFolder, gameCatalogue());
    m_program->setNoteSink([this](qint64 at, const QString& text) { logLine(at, text); });
    m_program->run();
}

void ScenarioRunner::wait(qint64 ms)
{
    program();
    m_platform.virtualClock().advance(ms);
}

QWidget* ScenarioRunner::windowNamed(const QString& name)
{
    QWidget* window = program().window(name);
    if (!window)
        fail(QStringLiteral("expected window %1 got none of that name").arg(name));
    return window;
}

QObject* ScenarioRunner::controlNamed(const QString& target, QWidget** windowOut)
{
    const int dot = int(target.indexOf(QLatin1Char('.')));
    const QString windowName = dot < 0 ? target : target.left(dot);
    QWidget* window = windowNamed(windowName);
    if (windowOut)
        *windowOut = window;
    if (dot < 0)
        return window;
    const QString name = target.mid(dot + 1);
    QObject* control = window->findChild<QObject*>(name);
    if (!control)
        fail(QStringLiteral("expected control %1 got none of that name").arg(target));
    return control;
}

QWidget* ScenarioRunner::actionTarget(const QString& target)
{
    QWidget* window = nullptr;
    auto* widget = qobject_cast<QWidget*>(controlNamed(target, &window));
    if (!widget)
        fail(QStringLiteral("expected %1 to be a control got a timer").arg(target));
    if (!widget->isVisible())
        mismatch(target, QStringLiteral("visible"), QStringLiteral("hidden"));
    if (!widget->isEnabled())
        mismatch(target, QStringLiteral("enabled"), QStringLiteral("disabled"));
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window)
        mismatch(target, QStringLiteral("reachable"), QStringLiteral("blocked by ") + modal->objectName());
    return widget;
}

void ScenarioRunner::mouse(const QString& action, const QString& target)
{
    QWidget* widget = actionTarget(target);
    const QPoint centre = widget->rect().center();
    if (action == QLatin1String("click")) {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, centre);
    } else if (action == QLatin1String("dblclick")) {
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, centre);
    } else if (action == QLatin1String("press")) {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centre);
    } else if (action == QLatin1String("release")) {
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centre);
    } else {
        if (m_hovered && m_hovered != widget) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(m_hovered, &leave);
        }
        const QPointF global = widget->mapToGlobal(QPointF(centre));
        if (m_hovered != widget) {
            const QPointF local(centre);
            QEnterEvent enter(local, local, global);
            QApplication::sendEvent(widget, &enter);
        }
        QMouseEvent move(
            QEvent::MouseMove, QPointF(centre), QPointF(centre), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        m_hovered = widget;
    }
}

QWidget* ScenarioRunner::focusTarget()
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window) {
        for (QWidget* candidate : program().windows())
            if (candidate->isVisible())
                window = candidate;
    }
    QWidget* focus = window ? window->focusWidget() : nullptr;
    if (!focus)
        fail(QStringLiteral("expected a control with the focus got none"));
    return focus;
}

void ScenarioRunner::sendCharacter(QWidget* target, QChar ch)
{
    Qt::Key key = Qt::Key(ch.toUpper().unicode());
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (ch.isLetter() && ch.isUpper())
        modifiers = Qt::ShiftModifier;
    if (ch == QLatin1Char('\n')) {
        key = Qt::Key_Return;
        ch = QLatin1Char('\r');
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(ch));
    QApplication::sendEvent(target, &press);
    settle();
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(ch));
    if (QWidget* now = QApplication::activeModalWidget() ? QApplication::activeModalWidget()->focusWidget() : target)
        QApplication::sendEvent(now, &release);
}

void ScenarioRunner::typeText(const QString& target, const QString& text)
{
    if (!target.isEmpty()) {
        QWidget* widget = actionTarget(target);
        if (focusTarget() != widget)
            mismatch(target, QStringLiteral("focused"), focusTarget()->objectName());
    }
    for (const QChar ch : text) {
        sendCharacter(focusTarget(), ch);
        settle();
    }
}

void ScenarioRunner::pressKey(const QString& target, const QString& name)
{
    if (!keyNames().contains(name))
        fail(QStringLiteral("unknown key %1").arg(name));
    if (!target.isEmpty()) {
        QWidget* widget = actionTarget(target);
        if (focusTarget() != widget)
            mismatch(target, QStringLiteral("focused"), focusTarget()->objectName());
    }
    const Qt::Key key = keyNames().value(name);
    QWidget* widget = focusTarget();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, keyText(key));
    QApplication::sendEvent(widget, &press);
    settle();
    // The key may have opened a modal window whose focus comes a tick later;
    // the release then goes to that window.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, keyText(key));
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* releaseTarget = modal ? (modal->focusWidget() ? modal->focusWidget() : modal) : widget;
    QApplication::sendEvent(releaseTarget, &release);
}

void ScenarioRunner::setValue(const QString& target, const QString& value)
{
    QWidget* widget = actionTarget(target);
    auto* slider = qobject_cast<QAbstractSlider*>(widget);
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!slider || !ok)
        fail(QStringLiteral("`set` moves a scroll bar to a whole number"));
    if (number < slider->minimum() || number > slider->maximum())
        fail(QStringLiteral("%1 lies outside %2..%3").arg(value).arg(slider->minimum()).arg(slider->maximum()));
    slider->setValue(number);
}

void ScenarioRunner::windowCommand(const QString& action, const QString& name)
{
    QWidget* window = windowNamed(name);
    if (action == QLatin1String("maximise"))
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    else if (action == QLatin1String("restore"))
        window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    else
        window->close();
}

void ScenarioRunner::expect(const ScriptLine& line)
{
    const QStringList& w = line.words;
    if (w.size() < 2)
        fail(QStringLiteral("`expect` needs something to check"));
    const QString subject = w[1];

    if (subject == QLatin1String("sound") || subject == QLatin1String("nosound") || subject == QLatin1String("beep")) {
        expectSound(line);
        return;
    }
    if (subject == QLatin1String("ended")) {
        if (!program().isEnded())
            mismatch(QStringLiteral("the program"), QStringLiteral("ended"), QStringLiteral("running"));
        return;
    }
    if (subject == QLatin1String("browser")) {
        if (w.size() != 3)
            fail(QStringLiteral("`expect browser` takes an address"));
        const QStringList& opened = m_platform.browserLog().opened();
        if (m_browserChecked >= opened.size())
            mismatch(QStringLiteral("browser"), w[2], QStringLiteral("nothing opened"));
        const QString got = opened[m_browserChecked++];
        if (got != w[2])
            mismatch(QStringLiteral("browser"), w[2], got);
        return;
    }
    if (subject == QLatin1String("setting")) {
        if (w.size() != 4)
            fail(QStringLiteral("`expect setting` takes NAME VALUE"));
        const QVariant value = program().settings().value(w[2]);
        if (!value.isValid())
            fail(QStringLiteral("unknown setting %1").arg(w[2]));
        const QString got = value.typeId() == QMetaType::QString ? quote(value.toString()) : value.toString();
        const QString expected = line.quoted[3] ? quote(w[3]) : w[3];
        if (got != expected)
            mismatch(w[2], expected, got);
        return;
    }
    if (w.size() < 3)
        fail(QStringLiteral("`expect %1` needs a check").arg(subject));
    const QString check = w[2];

    // Window checks.
    if (!subject.contains(QLatin1Char('.'))) {
        QWidget* window = m_program ? m_program->window(subject) : nullptr;
        if (check == QLatin1String("shown") || check == QLatin1String("hidden")) {
            const bool shown = window && window->isVisible();
            const QString got = shown ? QStringLiteral("shown") : QStringLiteral("hidden");
            if (got != check)
                mismatch(subject, check, got);
            return;
        }
        if (!window)
            fail(QStringLiteral("expected window %1 got none of that name").arg(subject));
        if (check == QLatin1String("maximised") || check == QLatin1String("normal")) {
            const QString got = window->isMaximized() ? QStringLiteral("maximised") : QStringLiteral("normal");
            if (got != check)
                mismatch(subject, check, got);
            return;
        }
        if (check == QLatin1String("title")) {
            if (w.size() != 4)
                fail(QStringLiteral("`title` takes a text"));
            if (window->windowTitle() != w[3])
                mismatch(subject + QStringLiteral(" title"), quote(w[3]), quote(window->windowTitle()));
            return;
        }
    }

    QWidget* window = nullptr;
    QObject* object = controlNamed(subject, &window);
    auto* widget = qobject_cast<QWidget*>(object);
    auto state = [&](bool on, const char* yes, const char* no) {
        const QString got = QString::fromLatin1(on ? yes : no);
        if (got != check)
            mismatch(subject, check, got);
    };
    if (check == QLatin1String("visible") || check == QLatin1String("hidden")) {
        if (!widget)
            fail(QStringLiteral("a timer is neither visible nor hidden"));
        state(widget->isVisibleTo(window), "visible", "hidden");
    } else if (check == QLatin1String("enabled") || check == QLatin1String("disabled")) {
        state(widget ? widget->isEnabled() : object->property("enabled").toBool(), "enabled", "disabled");
    } else if (check == QLatin1String("focused")) {
        if (!widget)
            fail(QStringLiteral("a timer cannot have the focus"));
        QWidget* focus = window->focusWidget();
        if (focus != widget)
            mismatch(subject, QStringLiteral("focused"),
                focus ? focus->objectName() + QStringLiteral(" focused") : QStringLiteral("no focus"));
    } else if (check == QLatin1String("checked") || check == QLatin1String("unchecked")) {
        auto* button = qobject_cast<QAbstractButton*>(object);
        if (!button)
            fail(QStringLiteral("%1 cannot be checked").arg(subject));
        state(button->isChecked(), "checked", "unchecked");
    } else if (check == QLatin1String("text") || check == QLatin1String("tooltip")) {
        if (w.size() != 4)
            fail(QStringLiteral("`%1` takes a text").arg(check));
        const QString got
            = check == QLatin1String("text") ? shownText(object) : (widget ? widget->toolTip() : QString());
        if (got != w[3])
            mismatch(subject + QLatin1Char(' ') + check, quote(w[3]), quote(got));
    } else if (check == QLatin1String("color")) {
        if (w.size() != 4 || !widget)
            fail(QStringLiteral("`color` takes #RRGGBB"));
        const QString got = colourName(widget->palette().color(widget->foregroundRole()));
        if (got != w[3].toUpper())
            mismatch(subject + QStringLiteral(" color"), w[3].toUpper(), got);
    } else if (check == QLatin1String("place") || check == QLatin1String("size")) {
        if (w.size() != 5 || !widget)
            fail(QStringLiteral("`%1` takes two numbers in twips").arg(check));
        const QRect place = Twips::placeOf(widget);
        const QString got = check == QLatin1String("place")
            ? QStringLiteral("%1 %2").arg(place.left()).arg(place.top())
            : QStringLiteral("%1 %2").arg(place.width()).arg(place.height());
        const QString expected = w[3] + QLatin1Char(' ') + w[4];
        if (got != expected)
            mismatch(subject + QLatin1Char(' ') + check, expected, got);
    } else if (check == QLatin1String("value")) {
        if (w.size() != 4)
            fail(QStringLiteral("`value` takes a number"));
        QVariant value = object->property("value");
        if (!value.isValid())
            value = object->property("interval");
        if (value.toString() != w[3])
            mismatch(subject + QStringLiteral(" value"), w[3], value.toString());
    } else {
        fail(QStringLiteral("unknown check `%1`").arg(check));
    }
}

void ScenarioRunner::expectSound(const ScriptLine& line)
{
    const QStringList& w = line.words;
    const auto& events = m_platform.soundLog().events();
    auto describe = [](const SoundEvent& e) {
        return (e.name.isEmpty() ? QStringLiteral("beep") : QStringLiteral("sound ") + e.name)
            + QStringLiteral(" at %1").arg(e.at);
    };
    if (w[1] == QLatin1String("nosound")) {
        if (m_soundsChecked < events.size())
            mismatch(QStringLiteral("no sound"), QString(), describe(events[m_soundsChecked]));
        return;
    }
    if (m_soundsChecked >= events.size())
        mismatch(w[1], w.mid(2).join(QLatin1Char(' ')), QStringLiteral("nothing more heard"));
    const SoundEvent& event = events[m_soundsChecked++];
    if (w[1] == QLatin1String("beep")) {
        if (!event.name.isEmpty())
            mismatch(QString(), QStringLiteral("beep"), describe(event));
        return;
    }
    if (w.size() != 3 && !(w.size() == 5 && w[3] == QLatin1String("at")))
        fail(QStringLiteral("`expect sound` takes NAME [at MS]"));
    QString expected = QStringLiteral("sound ") + w[2];
    bool same = event.name == w[2];
    if (w.size() == 5) {
        expected += QStringLiteral(" at ") + w[4];
        same = same && QString::number(event.at) == w[4];
    }
    if (!same)
        mismatch(QString(), expected, describe(event));
}

void ScenarioRunner::shot(const QString& windowName, const QString& file)
{
    QWidget* window = windowNamed(windowName);
    const QString path = QDir::isAbsolutePath(file) ? file : QDir::current().absoluteFilePath(file);
    if (!window->grab().save(path))
        fail(QStringLiteral("cannot save %1").arg(path));
}

bool ScenarioRunner::eventFilter(QObject* watched, QEvent* event)
{
    if (m_log && (event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && !widget->objectName().isEmpty() && m_program
            && m_program->window(widget->objectName()) == widget)
            logLine(m_platform.clock().elapsedMs(),
                (event->type() == QEvent::Show ? QStringLiteral("shown ") : QStringLiteral("hidden "))
                    + widget->objectName());
    }
    return QObject::eventFilter(watched, event);
}

void ScenarioRunner::logLine(qint64 at, const QString& text)
{
    if (m_log)
        m_pendingLog.append({ at, text });
}

void ScenarioRunner::flushLog()
{
    if (!m_log)
        return;
    QTextStream out(stdout);
    for (const auto& [at, text] : m_pendingLog)
        out << QStringLiteral("%1 ms  ").arg(at, 8) << text << '\n';
    m_pendingLog.clear();
}
