/*
 * Looks up the print server's words in the program's own translations and writes the Japanese into
 * widgets that are already built. Both PaperName and the widget walk in Translate go through
 * Japanese. An object of the class keeps no state: once installed as an event filter, it runs the
 * walk on a dialog when that dialog's Show event arrives.
 */
#include "PrintServerWords.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPageSize>
#include <QTabWidget>

TPrintServerWords::TPrintServerWords(QObject* parent)
    : QObject(parent)
{ }

QString TPrintServerWords::Japanese(const QString& word)
{
    const QByteArray source = word.toUtf8();
    const QString japanese = QCoreApplication::translate("PrintServerWords", source.constData());
    // A word without a translation comes back from translate() unchanged; the test covers an entry
    // whose translation is empty, which would otherwise blank the text.
    return japanese.isEmpty() ? word : japanese;
}

QString TPrintServerWords::PaperName(const QPageSize& paper)
{
    return Japanese(paper.name());
}

void TPrintServerWords::Translate(QWidget* root)
{
    const auto translate = [](const QString& text) { return Japanese(text); };
    // findChildren() searches the whole tree below `root` but leaves out `root` itself, so it is
    // added.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (const QString text = translate(label->text()); text != label->text())
                label->setText(text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (const QString text = translate(button->text()); text != button->text())
                button->setText(text);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            if (const QString text = translate(box->title()); text != box->title())
                box->setTitle(text);
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                // Only the item's text changes: its index, its data and the selection stay, so
                // code that reads those still works.
                if (const QString text = translate(list->itemText(i)); text != list->itemText(i))
                    list->setItemText(i, text);
            }
        } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (const QString text = translate(tabs->tabText(i)); text != tabs->tabText(i))
                    tabs->setTabText(i, text);
            }
        }
    }
}

bool TPrintServerWords::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* dialog = qobject_cast<QDialog*>(watched))
            Translate(dialog);
    }
    // The base answers false, so the dialog still receives its Show event, with its texts already
    // replaced.
    return QObject::eventFilter(watched, event);
}
