/*
 * Handles the mouse over the shopping list and the phrases, and the item and goods pictures it
 * shows or clears. eventFilter routes moves and double-clicks on the watched labels to the hover
 * and double-click handlers, and passes every other event on to GameWindow. showItemPicture loads
 * a pixmap into m_itemPicture and records m_pictureItem. removePicture hides a box and empties its
 * pixmap. While PictureTimer1 runs, hovering another list line changes nothing. Double-clicks only
 * write into the request in the easy game, through putRequest.
 */
#include "games/shops/shops_window.h"

#include "games/shops/shops_controls.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/picture_files.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/timer.h"

#include <QEvent>
#include <QLabel>

using namespace Shops;
using namespace Qt::StringLiterals;

// The shopping list, the phrases and the pictures: what the mouse over them
// shows and what a double-click writes into the request.

bool ShopsWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Enter counts as a move, so entering a line acts at once, before any motion.
    const bool moved = type == QEvent::MouseMove || type == QEvent::Enter;
    for (int i = 0; i < MaxShopItems; ++i) {
        if (watched != Item[size_t(i)])
            continue;
        if (moved) {
            onListLineHover(i);
            // The list panel below must not hear it: there the picture goes.
            return type == QEvent::MouseMove;
        }
        if (type == QEvent::MouseButtonDblClick) {
            onListLineDoubleClick(i);
            return true;
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (watched != Speak[size_t(i)])
            continue;
        // Hovering a phrase clears the item picture only while Bubble1 shows without Bubble2.
        if (moved && Bubble1->isVisible() && !Bubble2->isVisible())
            forgetItemPicture();
        if (type == QEvent::MouseButtonDblClick) {
            onPhraseDoubleClick(i);
            return true;
        }
        if (type == QEvent::MouseMove)
            return true;
    }
    // Moving over the title, the list paper or the background clears the item picture. Of these,
    // only a move over the title is swallowed.
    if (moved && (watched == Label1 || watched == Picture1 || watched == Background)) {
        forgetItemPicture();
        if (watched == Label1 && type == QEvent::MouseMove)
            return true;
    }
    // A click on the box while a reply is ending ends it at once.
    if (watched == Text1 && type == QEvent::MouseButtonPress && Timer4->isEnabled()) {
        Timer4->stop();
        onReplyEnd();
    }
    return GameWindow::eventFilter(watched, event);
}

void ShopsWindow::onListLineHover(int line)
{
    // While the picture timer runs, hovering another line leaves the current picture alone.
    if (PictureTimer1->isEnabled())
        return;
    const int item = m_round.list().itemOnLine(line);
    // Hovering the line whose item is already loaded changes nothing. Item 0 means the line has no
    // item, so the picture is only cleared.
    if (item != 0 && item == m_pictureItem)
        return;
    removePicture(Picture3, m_itemPicture);
    m_pictureItem = 0;
    if (item == 0)
        return;
    // The picture is loaded but not shown, and the timer is started.
    showItemPicture(item, false);
    PictureTimer1->start();
}

void ShopsWindow::forgetItemPicture()
{
    PictureTimer1->stop();
    m_pictureItem = 0;
    removePicture(Picture3, m_itemPicture);
}

void ShopsWindow::showItemPicture(int item, bool shown)
{
    m_pictureItem = item;
    // The box's painter reads m_itemPicture through a pointer, so the repaint that follows shows
    // the new pixmap.
    m_itemPicture = m_program.pictures().load(itemPicture(item));
    Picture3->repaintPicture();
    if (shown)
        Picture3->show();
}

void ShopsWindow::removePicture(PictureBox* box, QPixmap& picture)
{
    box->hide();
    // Emptying the pixmap makes the box's painter draw nothing on the next repaint.
    picture = QPixmap();
    box->repaintPicture();
}

void ShopsWindow::showGoodsPicture(int shopNumber)
{
    // The goods picture is moved to a place that depends on the walk mode and on the side of the
    // shop.
    const QPoint at = goodsPicturePlace(walkMode(), m_walker.shopSide());
    Twips::move(Picture4, at.x(), at.y());
    m_goodsPicture = m_program.pictures().load(goodsPicture(shopNumber));
    Picture4->repaintPicture();
    Picture4->show();
}

void ShopsWindow::onPhraseDoubleClick(int phrase)
{
    // Double-clicks only insert text in the easy game and while the request box is visible and
    // enabled.
    if (!easyGame() || !Text1->isVisible() || !Text1->isEnabled())
        return;
    forgetItemPicture();
    removePicture(Picture4, m_goodsPicture);
    const Speech said = phrase == 0 ? wishPhrase() : pleasePhrase();
    putRequest(insertPhrase(Text1->text(), Text1->cursorPosition(), said.german));
}

void ShopsWindow::onListLineDoubleClick(int line)
{
    if (!easyGame() || !Text1->isVisible() || !Text1->isEnabled())
        return;
    forgetItemPicture();
    removePicture(Picture4, m_goodsPicture);
    const QString text = m_round.list().line(line);
    // A line with no text inserts nothing, but both pictures are still cleared.
    if (text.isEmpty())
        return;
    putRequest(insertListLine(Text1->text(), Text1->cursorPosition(), text));
}

void ShopsWindow::putRequest(const Edit& edit)
{
    Text1->setText(edit.text);
    Text1->setCursorPosition(edit.cursor);
    // Focus goes back to the box so the player can keep typing at the new cursor.
    Text1->setFocus();
}
