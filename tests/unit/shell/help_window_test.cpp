/*
 * Tests the notes window's Help Topics menu: its item titles and separators in order, the topic
 * number and page each item opens, and how the back and next buttons disable at the first topic
 * and the About topic. The Program here is built without a game catalogue and given default
 * settings, and the tests reach its Help window through help().
 */
#include "shell/frame/colour_button.h"
#include "shell/frame/drawing_surface.h"
#include "shell/menu/program.h"
#include "shell/notes/help_pages.h"
#include "shell/notes/help_window.h"
#include "shell/platform/platform.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;

// The topics menu of the notes window: its items, and the page each opens.
class HelpWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void menuItems();
    void menuItemOpensPage_data();
    void menuItemOpensPage();
    void pagesEndAtBothEnds();

private:
    std::unique_ptr<TestPlatform> m_platform;
    std::unique_ptr<Program> m_program;
};

void HelpWindowTest::init()
{
    m_platform = std::make_unique<TestPlatform>();
    // No game catalogue is passed; the help window only needs its own pages.
    m_program = std::make_unique<Program>(*m_platform, QCoreApplication::applicationDirPath());
    m_program->settings().setDefaults();
}

void HelpWindowTest::cleanup()
{
    m_program.reset();
    m_platform.reset();
}

void HelpWindowTest::menuItems()
{
    Help& help = m_program->help();
    QCOMPARE(help.TopicsMenu->title(), u"Help Topics"_s);
    QStringList items;
    for (const QAction* action : help.TopicsMenu->actions())
        items.append(action->isSeparator() ? u"----"_s : action->text());
    const QStringList expected { u"General"_s, u"----"_s, u"In der Stadt"_s, u"Durch das Fenster"_s,
        u"Haltet den Dieb!"_s, u"Einkaufen"_s, u"Zwengi"_s, u"Meine Familie"_s, u"In der Schule"_s,
        u"Drei in einer Reihe"_s, u"Deutschlandreise"_s, u"Welcher Beruf?"_s, u"----"_s, u"About Wortlinde"_s };
    QCOMPARE(items, expected);
}

void HelpWindowTest::menuItemOpensPage_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("firstLine");
    // General opens topic -1, the games open numbered topics such as 3 and 10, and About opens 11
    // with an empty first line.
    QTest::newRow("General") << u"General"_s << -1 << u"Wortlinde"_s;
    QTest::newRow("a game") << u"Haltet den Dieb!"_s << 3 << u"Haltet den Dieb!"_s;
    QTest::newRow("the last game") << u"Welcher Beruf?"_s << 10 << u"Welcher Beruf?"_s;
    QTest::newRow("About") << u"About Wortlinde"_s << 11 << QString();
}

void HelpWindowTest::menuItemOpensPage()
{
    QFETCH(QString, item);
    QFETCH(int, topic);
    QFETCH(QString, firstLine);
    Help& help = m_program->help();
    // Starting from topic 5 ensures the trigger really changes the topic.
    help.HelpTopic = 5; // somewhere else first
    QAction* chosen = nullptr;
    for (QAction* action : help.TopicsMenu->actions())
        if (action->text() == item)
            chosen = action;
    QVERIFY(chosen);
    chosen->trigger();
    QCOMPARE(help.HelpTopic, topic);
    // The page is shown as its lines joined with newlines, and its first line is compared
    // separately.
    QCOMPARE(help.Picture1->text(), helpPage(topic).join(u'\n'));
    QCOMPARE(help.Picture1->text().section(u'\n', 0, 0), firstLine);
    // HyperLabel shows only on the About page.
    QCOMPARE(help.HyperLabel->isVisibleTo(&help), topic == AboutTopic);
}

void HelpWindowTest::pagesEndAtBothEnds()
{
    Help& help = m_program->help();
    help.topicAction(FirstTopic)->trigger();
    // The first topic has nothing before it, the About topic nothing after it, and topic 1 has
    // both neighbours.
    QVERIFY(!help.ComBack->isEnabled());
    QVERIFY(help.ComNext->isEnabled());
    help.topicAction(AboutTopic)->trigger();
    QVERIFY(help.ComBack->isEnabled());
    QVERIFY(!help.ComNext->isEnabled());
    help.topicAction(1)->trigger();
    QVERIFY(help.ComBack->isEnabled());
    QVERIFY(help.ComNext->isEnabled());
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
