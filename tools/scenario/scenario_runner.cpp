/*
 * Plays scenario script lines against the real program on the test platform's virtual clock and
 * reports the first line that fails. `runLine` parses nothing itself: it runs a parsed line
 * through `execute`, which dispatches each command to a method that drives the windows with
 * synthetic mouse and key events or checks their state. Every problem is thrown as a Failure by
 * `fail` and caught only in `runLine`, so those methods may be called only beneath it. After every
 * command, every clock tick and every typed character `settle` runs posted events and deferred
 * deletes and keeps the front window active. Sounds, browser openings and settings are checked
 * through cursors into the platform's logs, and an optional Invariants checks the program's rules
 * around every line.
 */
#include "tools/scenario/scenario_runner.h"

#include "games/catalog.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "tools/scenario/invariants.h"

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
#include <utility>

using namespace Qt::StringLiterals;

namespace {
const QHash<QString, Qt::Key>& keyNames()
{
    // The key names that `key` lines accept; any other name fails the line.
    static const QHash<QString, Qt::Key> keys {
        { u"Enter"_s, Qt::Key_Return },
        { u"Space"_s, Qt::Key_Space },
        { u"Backspace"_s, Qt::Key_Backspace },
        { u"Delete"_s, Qt::Key_Delete },
        { u"Tab"_s, Qt::Key_Tab },
        { u"Escape"_s, Qt::Key_Escape },
        { u"Left"_s, Qt::Key_Left },
        { u"Right"_s, Qt::Key_Right },
        { u"Up"_s, Qt::Key_Up },
        { u"Down"_s, Qt::Key_Down },
        { u"Home"_s, Qt::Key_Home },
        { u"End"_s, Qt::Key_End },
    };
    return keys;
}

QString keyText(Qt::Key key)
{
    // Keys without a character of their own (arrows, Home, End) send an empty text; Enter sends
    // "\r" as a desktop's Return does.
    switch (key) {
    case Qt::Key_Return:
        return u"\r"_s;
    case Qt::Key_Space:
        return u" "_s;
    case Qt::Key_Backspace:
        return u"\b"_s;
    case Qt::Key_Tab:
        return u"\t"_s;
    case Qt::Key_Escape:
        return u"\x1b"_s;
    case Qt::Key_Delete:
        return u"\x7f"_s;
    default:
        return QString();
    }
}

// The text a control shows: a caption, a box's text, a frame's title, or the
// text that the program wrote on a drawing surface.
QString shownText(const QObject* object)
{
    // The text boxes come first, since neither has a `text` property; a control with neither
    // `text` nor `title` shows the empty text.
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
    // Upper case, so "#ff0000" and "#FF0000" compare equal with the script's upper-cased value.
    return colour.name(QColor::HexRgb).toUpper();
}
} // namespace

ScenarioRunner::ScenarioRunner(const QString& programFolder, bool log)
    : m_programFolder(programFolder)
    , m_log(log)
{
    // Each clock tick runs what the tick posted, so timers firing during a long wait act as they
    // would in real time.
    m_platform.virtualClock().setAfterTick([this] { settle(); });
    m_platform.soundLog().setListener(
        [this](const SoundEvent& e) { logLine(e.at, e.name.isEmpty() ? u"beep"_s : u"sound "_s + e.name); });
    // The filter only watches, for the log of windows shown and hidden.
    qApp->installEventFilter(this);
}

ScenarioRunner::~ScenarioRunner()
{
    qApp->removeEventFilter(this);
    // The program goes first, and the settle after it runs the deletions that its windows posted.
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
    // The whole file is read as UTF-8 and played line by line.
    return runText(QString::fromUtf8(file.readAll()), path);
}

bool ScenarioRunner::runText(const QString& text, const QString& name)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Lines are numbered from 1; empty lines are skipped and do not count as steps.
        const ScriptLine line = ScriptLine::parse(lines[i], i + 1);
        if (line.isEmpty())
            continue;
        const Outcome outcome = runLine(line);
        // The first failing line ends the script, reported as "name:number: message".
        if (outcome.failed()) {
            QTextStream(stderr) << name << ':' << line.number << ": " << outcome.failure << '\n';
            return false;
        }
    }
    return true;
}

ScenarioRunner::Outcome ScenarioRunner::runLine(const ScriptLine& line)
{
    try {
        if (!line.error.isEmpty())
            fail(line.error);
        if (m_invariants && m_program)
            m_invariants->before(line, *m_program);
        // The log is flushed before the after-checks and also on failure, so what the line caused
        // is printed before any breach.
        execute(line);
        flushLog();
        if (m_invariants && m_program) {
            const Invariants::Breach breach = m_invariants->after(line, *m_program);
            // An invariant breach fills both fields; a thrown failure leaves the invariant empty,
            // which tells a refused line from a broken rule.
            if (!breach.rule.isEmpty())
                return { breach.rule + u": "_s + breach.detail, breach.rule };
        }
    } catch (const Failure& failure) {
        flushLog();
        return { failure.message, QString() };
    }
    return {};
}

void ScenarioRunner::fail(const QString& message)
{
    throw Failure { message };
}

void ScenarioRunner::mismatch(const QString& what, const QString& expected, const QString& got)
{
    fail(u"expected %1 %2 got %3"_s.arg(what, expected, got));
}

Program& ScenarioRunner::program()
{
    // Every command but `start` needs a program and fails before the first `start`.
    if (!m_program)
        fail(u"expected `start` first"_s);
    return *m_program;
}

void ScenarioRunner::settle()
{
    // Posted events first, so deletions they post in turn are run by the second call.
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
    QWidget* top = frontWindow();
    if (top && QApplication::activeWindow() != top) {
        QApplication::setActiveWindow(top);
        QCoreApplication::sendPostedEvents();
    }
}

void ScenarioRunner::execute(const ScriptLine& line)
{
    const QStringList& w = line.words;
    const QString command = w[0];
    // The count includes the command itself: need(2) for `wait` means one word after it, as in
    // `wait 500`.
    auto need = [&](int count) {
        if (w.size() != count)
            fail(u"`%1` takes %2 word(s) after it"_s.arg(command).arg(count - 1));
    };
    if (command == QLatin1String("start")) {
        need(1);
        start();
    } else if (command == QLatin1String("wait")) {
        need(2);
        bool ok = false;
        const qint64 ms = w[1].toLongLong(&ok);
        if (!ok || ms < 0)
            fail(u"`wait` takes milliseconds"_s);
        wait(ms);
    } else if (command == QLatin1String("click") || command == QLatin1String("dblclick")
        || command == QLatin1String("press") || command == QLatin1String("release")
        || command == QLatin1String("hover")) {
        need(2);
        mouse(command, w[1]);
    } else if (command == QLatin1String("poke")) {
        need(2);
        poke(w[1]);
    } else if (command == QLatin1String("type")) {
        // The text must be quoted, so it may hold spaces; with a target, the target comes first.
        if (w.size() == 2 && line.quoted[1])
            typeText(QString(), w[1]);
        else if (w.size() == 3 && line.quoted[2])
            typeText(w[1], w[2]);
        else
            fail(u"`type` takes [W.C] \"text\""_s);
    } else if (command == QLatin1String("key")) {
        // With a target, it comes after the key name: `key Enter W.C`.
        if (w.size() == 2)
            pressKey(QString(), w[1]);
        else if (w.size() == 3)
            pressKey(w[2], w[1]);
        else
            fail(u"`key` takes NAME [W.C]"_s);
    } else if (command == QLatin1String("set")) {
        need(3);
        setValue(w[1], w[2]);
    } else if (command == QLatin1String("random")) {
        if (w.size() < 2)
            fail(u"`random` takes at least one value"_s);
        QList<double> values;
        for (const QString& word : w.mid(1)) {
            bool ok = false;
            const double value = word.toDouble(&ok);
            // Every value is checked before any is pushed, so a bad draw leaves the queue
            // unchanged.
            if (!ok || value < 0 || value >= 1)
                fail(u"a random draw lies in [0, 1), not %1"_s.arg(word));
            values.append(value);
        }
        // The values are handed to the platform's scripted random queue in the order written.
        m_platform.scriptedRandom().push(values);
    } else if (command == QLatin1String("clock")) {
        need(2);
        const QTime time = QTime::fromString(w[1], u"HH:mm:ss"_s);
        if (!time.isValid())
            fail(u"`clock` takes HH:MM:SS"_s);
        m_platform.virtualClock().setTimeOfDay(time);
    } else if (command == QLatin1String("maximise") || command == QLatin1String("restore")
        || command == QLatin1String("close")) {
        need(2);
        windowCommand(command, w[1]);
    } else if (command == QLatin1String("resize")) {
        // The inside of a window in screen pixels, as a large screen or a
        // full-screen window would give it: the scene zooms to fit.
        need(4);
        bool wide = false, high = false;
        const int width = w[2].toInt(&wide);
        const int height = w[3].toInt(&high);
        if (!wide || !high || width < 1 || height < 1)
            fail(u"`resize` takes a width and a height in pixels"_s);
        QWidget* window = windowNamed(w[1]);
        // A window's minimum size would otherwise refuse sizes below it.
        window->setMinimumSize(0, 0);
        window->resize(width, height);
    } else if (command == QLatin1String("expect")) {
        expect(line);
    } else if (command == QLatin1String("check")) {
        need(2);
        if (w[1] != QLatin1String("invariants"))
            fail(u"`check` takes `invariants`"_s);
        // A second `check invariants` changes nothing; the after-checks already run for this very
        // line, with no front game noted before it.
        if (!m_invariants)
            m_invariants = std::make_unique<Invariants>(m_platform);
    } else if (command == QLatin1String("shot")) {
        need(3);
        shot(w[1], w[2]);
    } else {
        fail(u"unknown command `%1`"_s.arg(command));
    }
    // Skipped when a command fails, since the throw leaves first.
    settle();
}

void ScenarioRunner::start()
{
    m_program.reset();
    // A busy cursor left by the old program would otherwise stay over the new one.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Runs the old windows' deletions before the platform resets, so none of them acts on the
    // fresh clock or logs.
    settle();
    m_platform.reset();
    // The sound and browser cursors restart with the emptied logs.
    m_soundsChecked = 0;
    m_browserChecked = 0;
    m_hovered = nullptr;
    m_program = std::make_unique<Program>(m_platform, m_programFolder, gameCatalogue());
    m_program->setNoteSink([this](qint64 at, const QString& text) { logLine(at, text); });
    m_program->run();
}

void ScenarioRunner::wait(qint64 ms)
{
    // Fails before any `start`; the time played is counted even if the clock's ticks fail nothing.
    program();
    m_playedMs += ms;
    m_platform.virtualClock().advance(ms);
}

QWidget* ScenarioRunner::windowNamed(const QString& name)
{
    QWidget* window = program().window(name);
    if (!window)
        fail(u"expected window %1 got none of that name"_s.arg(name));
    return window;
}

QObject* ScenarioRunner::controlNamed(const QString& target, QWidget** windowOut)
{
    // The split is at the first dot, so "Menu.SelectGame(0)" names window "Menu" and control
    // "SelectGame(0)"; a name without a dot is the window itself.
    const int dot = int(target.indexOf(QLatin1Char('.')));
    const QString windowName = dot < 0 ? target : target.left(dot);
    QWidget* window = windowNamed(windowName);
    if (windowOut)
        *windowOut = window;
    if (dot < 0)
        return window;
    const QString name = target.mid(dot + 1);
    // The search runs through every level below the window and takes the first object of that
    // name.
    QObject* control = window->findChild<QObject*>(name);
    if (!control)
        fail(u"expected control %1 got none of that name"_s.arg(target));
    return control;
}

QWidget* ScenarioRunner::actionTarget(const QString& target)
{
    QWidget* window = nullptr;
    auto* widget = qobject_cast<QWidget*>(controlNamed(target, &window));
    // A named object that is not a widget is reported as a timer.
    if (!widget)
        fail(u"expected %1 to be a control got a timer"_s.arg(target));
    if (!widget->isVisible())
        mismatch(target, u"visible"_s, u"hidden"_s);
    if (!widget->isEnabled())
        mismatch(target, u"enabled"_s, u"disabled"_s);
    QWidget* modal = QApplication::activeModalWidget();
    // A control in a window behind the active modal one cannot be reached; `poke` is the way to
    // try that anyway.
    if (modal && modal != window)
        mismatch(target, u"reachable"_s, u"blocked by "_s + modal->objectName());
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
        // A hover sends Leave to the control hovered before and Enter to a new one, then always a
        // move, as the pointer's path would.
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

void ScenarioRunner::poke(const QString& target)
{
    // A click where the control lies, delivered as the desktop delivers one:
    // a hidden control lets it through to what lies beneath, a disabled one
    // refuses it, and a window behind a modal one never gets it.
    QWidget* window = nullptr;
    auto* widget = qobject_cast<QWidget*>(controlNamed(target, &window));
    if (!widget)
        fail(u"expected %1 to be a control got a timer"_s.arg(target));
    // An unshown window, or one without its native window yet, gets nothing, as no click could
    // reach it.
    if (!window->isVisible() || !window->windowHandle())
        return;
    const QPoint centre = widget->rect().center();
    // The point is taken in the window's own coordinates, so the desktop's own routing decides
    // which control gets the click, or none.
    const QPoint at = widget == window ? centre : widget->mapTo(window, centre);
    if (!window->rect().contains(at))
        return; // beyond the window's edge, as a scene larger than its window leaves it
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

QWidget* ScenarioRunner::frontWindow()
{
    // The active modal window is in front; else the last visible window in the program's order.
    // Fails without a program.
    QWidget* window = QApplication::activeModalWidget();
    if (!window) {
        for (QWidget* candidate : program().windows())
            if (candidate->isVisible())
                window = candidate;
    }
    return window;
}

QWidget* ScenarioRunner::focusTarget()
{
    QWidget* window = frontWindow();
    QWidget* focus = window ? window->focusWidget() : nullptr;
    if (!focus)
        fail(u"expected a control with the focus got none"_s);
    return focus;
}

QWidget* ScenarioRunner::keyReceiver()
{
    QWidget* window = frontWindow();
    // Falls back to the front window, and is null when nothing shows.
    return window && window->focusWidget() ? window->focusWidget() : window;
}

void ScenarioRunner::sendCharacter(QWidget* target, QChar ch)
{
    // Qt's key codes for letters are their upper-case characters: 'a' gives Qt::Key_A with text
    // "a", 'A' the same key with Shift.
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
    // The press may open a modal window; its focus widget then gets the release, and none is sent
    // if it has no focus yet.
    settle();
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(ch));
    if (QWidget* now = QApplication::activeModalWidget() ? QApplication::activeModalWidget()->focusWidget() : target)
        QApplication::sendEvent(now, &release);
}

void ScenarioRunner::typeText(const QString& target, const QString& text)
{
    // With a target, it must be reachable and hold the focus before any key is sent.
    if (!target.isEmpty()) {
        QWidget* widget = actionTarget(target);
        if (focusTarget() != widget)
            mismatch(target, u"focused"_s, focusTarget()->objectName());
    }
    QWidget* first = focusTarget();
    for (const QChar ch : text) {
        // A key may take the focus away (Enter hides the box); the rest of
        // the text then goes where the desktop sends it: to the window.
        QWidget* target = first ? std::exchange(first, nullptr) : keyReceiver();
        if (target)
            sendCharacter(target, ch);
        settle();
    }
}

void ScenarioRunner::pressKey(const QString& target, const QString& name)
{
    // An unknown name fails before anything is sent.
    if (!keyNames().contains(name))
        fail(u"unknown key %1"_s.arg(name));
    if (!target.isEmpty()) {
        QWidget* widget = actionTarget(target);
        if (focusTarget() != widget)
            mismatch(target, u"focused"_s, focusTarget()->objectName());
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
    // Only scroll bars and sliders take `set`, and only with a whole number.
    if (!slider || !ok)
        fail(u"`set` moves a scroll bar to a whole number"_s);
    // A value outside the range fails rather than being clamped, as setValue would.
    if (number < slider->minimum() || number > slider->maximum())
        fail(u"%1 lies outside %2..%3"_s.arg(value).arg(slider->minimum()).arg(slider->maximum()));
    slider->setValue(number);
}

void ScenarioRunner::windowCommand(const QString& action, const QString& name)
{
    QWidget* window = windowNamed(name);
    // Maximising also lifts a minimised state; restoring lifts both.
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
        fail(u"`expect` needs something to check"_s);
    const QString subject = w[1];

    if (subject == QLatin1String("sound") || subject == QLatin1String("nosound") || subject == QLatin1String("beep")) {
        expectSound(line);
        return;
    }
    if (subject == QLatin1String("ended")) {
        if (!program().isEnded())
            mismatch(u"the program"_s, u"ended"_s, u"running"_s);
        return;
    }
    if (subject == QLatin1String("browser")) {
        if (w.size() != 3)
            fail(u"`expect browser` takes an address"_s);
        const QStringList& opened = m_platform.browserLog().opened();
        // Addresses are checked in the order opened; each check uses up one.
        if (m_browserChecked >= opened.size())
            mismatch(u"browser"_s, w[2], u"nothing opened"_s);
        const QString got = opened[m_browserChecked++];
        if (got != w[2])
            mismatch(u"browser"_s, w[2], got);
        return;
    }
    if (subject == QLatin1String("setting")) {
        if (w.size() != 4)
            fail(u"`expect setting` takes NAME VALUE"_s);
        const QVariant value = program().settings().value(w[2]);
        if (!value.isValid())
            fail(u"unknown setting %1"_s.arg(w[2]));
        // Text settings are compared in quoted form, and a quoted expected value is quoted too, so
        // "1" and 1 differ.
        const QString got
            = value.typeId() == QMetaType::QString ? ScriptLine::quote(value.toString()) : value.toString();
        const QString expected = line.quoted[3] ? ScriptLine::quote(w[3]) : w[3];
        if (got != expected)
            mismatch(w[2], expected, got);
        return;
    }
    if (w.size() < 3)
        fail(u"`expect %1` needs a check"_s.arg(subject));
    const QString check = w[2];

    // Window checks.
    if (!subject.contains(QLatin1Char('.'))) {
        QWidget* window = m_program ? m_program->window(subject) : nullptr;
        if (check == QLatin1String("shown") || check == QLatin1String("hidden")) {
            // An unknown window counts as hidden rather than as a failure.
            const bool shown = window && window->isVisible();
            const QString got = shown ? u"shown"_s : u"hidden"_s;
            if (got != check)
                mismatch(subject, check, got);
            return;
        }
        if (!window)
            fail(u"expected window %1 got none of that name"_s.arg(subject));
        if (check == QLatin1String("maximised") || check == QLatin1String("normal")) {
            const QString got = window->isMaximized() ? u"maximised"_s : u"normal"_s;
            if (got != check)
                mismatch(subject, check, got);
            return;
        }
        if (check == QLatin1String("title")) {
            if (w.size() != 4)
                fail(u"`title` takes a text"_s);
            if (window->windowTitle() != w[3])
                mismatch(subject + u" title"_s, ScriptLine::quote(w[3]), ScriptLine::quote(window->windowTitle()));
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
            fail(u"a timer is neither visible nor hidden"_s);
        // Visible relative to its own window, so a control can read as visible while that window
        // is hidden.
        state(widget->isVisibleTo(window), "visible", "hidden");
    } else if (check == QLatin1String("enabled") || check == QLatin1String("disabled")) {
        // Non-widget objects, such as timers, are read through their `enabled` property.
        state(widget ? widget->isEnabled() : object->property("enabled").toBool(), "enabled", "disabled");
    } else if (check == QLatin1String("focused")) {
        if (!widget)
            fail(u"a timer cannot have the focus"_s);
        QWidget* focus = window->focusWidget();
        if (focus != widget)
            mismatch(subject, u"focused"_s, focus ? focus->objectName() + u" focused"_s : u"no focus"_s);
    } else if (check == QLatin1String("checked") || check == QLatin1String("unchecked")) {
        auto* button = qobject_cast<QAbstractButton*>(object);
        if (!button)
            fail(u"%1 cannot be checked"_s.arg(subject));
        state(button->isChecked(), "checked", "unchecked");
    } else if (check == QLatin1String("text") || check == QLatin1String("tooltip")) {
        if (w.size() != 4)
            fail(u"`%1` takes a text"_s.arg(check));
        const QString got
            = check == QLatin1String("text") ? shownText(object) : (widget ? widget->toolTip() : QString());
        if (got != w[3])
            mismatch(subject + QLatin1Char(' ') + check, ScriptLine::quote(w[3]), ScriptLine::quote(got));
    } else if (check == QLatin1String("color")) {
        if (w.size() != 4 || !widget)
            fail(u"`color` takes #RRGGBB"_s);
        // The colour compared is the one the palette gives for the widget's foreground role.
        const QString got = colourName(widget->palette().color(widget->foregroundRole()));
        if (got != w[3].toUpper())
            mismatch(subject + u" color"_s, w[3].toUpper(), got);
    } else if (check == QLatin1String("place") || check == QLatin1String("size")) {
        if (w.size() != 5 || !widget)
            fail(u"`%1` takes two numbers in twips"_s.arg(check));
        // Place and size are compared in twips, as the windows' layouts state them.
        const QRect place = Twips::placeOf(widget);
        const QString got = check == QLatin1String("place") ? u"%1 %2"_s.arg(place.left()).arg(place.top())
                                                            : u"%1 %2"_s.arg(place.width()).arg(place.height());
        const QString expected = w[3] + QLatin1Char(' ') + w[4];
        if (got != expected)
            mismatch(subject + QLatin1Char(' ') + check, expected, got);
    } else if (check == QLatin1String("value")) {
        if (w.size() != 4)
            fail(u"`value` takes a number"_s);
        QVariant value = object->property("value");
        // Objects without a `value`, such as timers, are compared by their `interval`.
        if (!value.isValid())
            value = object->property("interval");
        if (value.toString() != w[3])
            mismatch(subject + u" value"_s, w[3], value.toString());
    } else {
        fail(u"unknown check `%1`"_s.arg(check));
    }
}

void ScenarioRunner::expectSound(const ScriptLine& line)
{
    const QStringList& w = line.words;
    const auto& events = m_platform.soundLog().events();
    auto describe = [](const SoundEvent& e) {
        return (e.name.isEmpty() ? u"beep"_s : u"sound "_s + e.name) + u" at %1"_s.arg(e.at);
    };
    if (w[1] == QLatin1String("nosound")) {
        // `nosound` passes when every sound heard has already been checked, and uses none up.
        if (m_soundsChecked < events.size())
            mismatch(u"no sound"_s, QString(), describe(events[m_soundsChecked]));
        return;
    }
    if (m_soundsChecked >= events.size())
        mismatch(w[1], w.mid(2).join(QLatin1Char(' ')), u"nothing more heard"_s);
    const SoundEvent& event = events[m_soundsChecked++];
    if (w[1] == QLatin1String("beep")) {
        if (!event.name.isEmpty())
            mismatch(QString(), u"beep"_s, describe(event));
        return;
    }
    // `expect sound NAME` matches the name only; `expect sound NAME at MS` also needs the exact
    // millisecond of the virtual clock.
    if (w.size() != 3 && !(w.size() == 5 && w[3] == QLatin1String("at")))
        fail(u"`expect sound` takes NAME [at MS]"_s);
    QString expected = u"sound "_s + w[2];
    bool same = event.name == w[2];
    if (w.size() == 5) {
        expected += u" at "_s + w[4];
        same = same && QString::number(event.at) == w[4];
    }
    if (!same)
        mismatch(QString(), expected, describe(event));
}

void ScenarioRunner::shot(const QString& windowName, const QString& file)
{
    QWidget* window = windowNamed(windowName);
    // A relative path is taken from the current directory, not from the script's.
    const QString path = QDir::isAbsolutePath(file) ? file : QDir::current().absoluteFilePath(file);
    if (!window->grab().save(path))
        fail(u"cannot save %1"_s.arg(path));
}

bool ScenarioRunner::eventFilter(QObject* watched, QEvent* event)
{
    if (m_log && (event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // Only windows that the program finds by that name are logged.
        if (widget->isWindow() && !widget->objectName().isEmpty() && m_program
            && m_program->window(widget->objectName()) == widget)
            logLine(m_platform.clock().elapsedMs(),
                (event->type() == QEvent::Show ? u"shown "_s : u"hidden "_s) + widget->objectName());
    }
    // The event is never consumed.
    return QObject::eventFilter(watched, event);
}

void ScenarioRunner::logLine(qint64 at, const QString& text)
{
    // Lines wait until the script line is done, so they print together after it.
    if (m_log)
        m_pendingLog.append({ at, text });
}

void ScenarioRunner::flushLog()
{
    if (!m_log)
        return;
    QTextStream out(stdout);
    for (const auto& [at, text] : m_pendingLog)
        out << u"%1 ms  "_s.arg(at, 8) << text << '\n';
    m_pendingLog.clear();
}
