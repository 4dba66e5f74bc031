#include "Platform.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>
#include <QTimer>
#include <QUrlQuery>
#include <emscripten/val.h>

namespace {

// The page's own folder in its memory, gone when the page is closed.
QString ScratchFolder()
{
    return QDir::tempPath() + QStringLiteral("/zalvino");
}

// Qt draws the page on a canvas, which a screen reader of the browser cannot read: what a message
// box says is also put in the page's alert region (index.html) while the box is shown, so that it
// is heard, and so that the page can tell that the box is up.
class TMessageAnnouncer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            if (const auto* box = qobject_cast<QMessageBox*>(watched))
                Announce(event->type() == QEvent::Show ? box->text() : QString());
        }
        return false;
    }

private:
    static void Announce(const QString& text)
    {
        emscripten::val region
            = emscripten::val::global("document")
                  .call<emscripten::val>("getElementById", std::string("announce"));
        if (!region.isNull())
            region.set("textContent", text.toStdString());
    }
};

// In the page a closed dialog leaves no window active, so the keys (the menu's shortcuts) would
// reach nothing until the teacher clicks the window again, as no desktop makes them do: the
// program's window takes the keyboard back once no dialog is left.
class TKeyboardReturn : public QObject
{
public:
    explicit TKeyboardReturn(QWidget& window)
        : QObject(&window)
        , FWindow(window)
    { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && qobject_cast<QDialog*>(watched)) {
            QTimer::singleShot(0, this, [this] {
                if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget())
                    FWindow.activateWindow();
            });
        }
        return false;
    }

private:
    QWidget& FWindow;
};

// Marks on the page when the window first drew itself (data-shown on the page's body, in ms
// since the page began to load), for whoever waits for the sheet: a benchmark, a test.
class TFirstPaintMark : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint that is about to run.
            QTimer::singleShot(0, this, [this] {
                const emscripten::val now
                    = emscripten::val::global("performance").call<emscripten::val>("now");
                emscripten::val::global("document")["body"]["dataset"].set("shown", now);
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

bool ChoosesFilePlaces()
{
    return false;
}

QString ScratchPath(const QString& name)
{
    QDir().mkpath(ScratchFolder());
    return ScratchFolder() + QLatin1Char('/') + name;
}

void HandOverFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = file.readAll();
    file.close();
    file.remove();
    QFileDialog::saveFileContent(content, QFileInfo(path).fileName());
}

// The faces are subsets of IPAGothic, IPAPGothic and Ume P Gothic holding the characters the
// program and Qt's Japanese translations write (see packaging/web). Qt's own texts (menus,
// dialogs) are drawn in Ume P Gothic, as the proportional face a Japanese desktop gives them.
void PreparePlatform(QApplication& application)
{
    application.installEventFilter(new TMessageAnnouncer(&application));
    QDirIterator faces(QStringLiteral(":/faces"), { QStringLiteral("*.ttf") }, QDir::Files);
    while (faces.hasNext())
        QFontDatabase::addApplicationFont(faces.next());
    QFont font = QApplication::font();
    font.setFamilies({ QStringLiteral("Ume P Gothic"), QStringLiteral("IPAGothic") });
    QApplication::setFont(font);
}

void ShowMainWindow(QWidget& window)
{
    window.installEventFilter(new TFirstPaintMark(&window));
    qApp->installEventFilter(new TKeyboardReturn(window));
    window.showFullScreen();
}

QString StartingSheetNumber()
{
    const emscripten::val search = emscripten::val::global("location")["search"];
    if (!search.isString())
        return QString();
    QString query = QString::fromStdString(search.as<std::string>());
    if (query.startsWith(QLatin1Char('?')))
        query.remove(0, 1);
    return QUrlQuery(query).queryItemValue(QStringLiteral("number"), QUrl::FullyDecoded);
}
